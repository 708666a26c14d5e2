#include "engine/SysGx.h"

#include "core/DataWriters.h"
#include "core/ResourceIdx.h"
#include "core/SharedBuffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

// The system object's buffer is the one shared archive reads land in.
TEST(SysGxTest, OwnsTheSharedReadBuffer) {
    std::string path =
        std::filesystem::temp_directory_path() / ("zm-sysgx-" + std::to_string(::getpid()) + ".res");
    writers::save(path, writers::make_resx({{"A", {1, 2, 3}}}));
    {
        SysGx sys;
        ASSERT_NE(sys.get_shared_buffer(), nullptr);
        EXPECT_EQ(SharedBuffer::get(), sys.get_shared_buffer());
        ResourceIdx archive(path.c_str(), 0, 1);
        EXPECT_EQ(archive.read_by_name("A"), sys.get_shared_buffer());
        EXPECT_EQ(sys.get_shared_buffer()[2], 3);
    }
    EXPECT_EQ(SharedBuffer::get(), nullptr);
    std::filesystem::remove(path);
}
