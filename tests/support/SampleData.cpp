#include "support/SampleData.h"

#include <cstdlib>

#include "platform/system/Path.h"

namespace test_support {

const char* sample_data_folder() {
    return std::getenv("ZM_SAMPLE_DATA");
}

void SampleDataTest::SetUp() {
    const char* dir = sample_data_folder();
    if (!dir) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    plat::forget_path_cache();
}

void SampleDataTest::TearDown() {
    if (previous.empty()) return;
    std::filesystem::current_path(previous);
    plat::forget_path_cache();
}

}  // namespace test_support
