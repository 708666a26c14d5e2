#include "core/memory/FileReader.h"

#include "platform/system/Path.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<FileRequest*> queue_of(const FileReader& reader) {
    std::vector<FileRequest*> order;
    for (FileRequest* r = reader.get_head(); r; r = r->next) order.push_back(r);
    return order;
}

bool wait_done(const FileRequest& r) {
    return test_support::wait_until([&] { return r.done != 0; });
}

}  // namespace

TEST(FileReaderQueueTest, ServesByPriorityThenArrival) {
    FileRequest busy, first100, p50, second100;
    FileReader reader;
    first100.priority = 100;
    p50.priority = 50;
    second100.priority = 100;
    reader.enqueue(&busy);
    EXPECT_EQ(reader.get_current(), &busy);
    for (FileRequest* r : {&first100, &p50, &second100}) reader.enqueue(r);
    EXPECT_EQ(queue_of(reader), (std::vector<FileRequest*>{&p50, &first100, &second100}));

    reader.reprioritize(&second100, 100);  // the same priority: in front of its equals
    EXPECT_EQ(queue_of(reader), (std::vector<FileRequest*>{&p50, &second100, &first100}));
    reader.reprioritize(&first100, 10);
    first100.priority = 10;
    EXPECT_EQ(queue_of(reader), (std::vector<FileRequest*>{&first100, &p50, &second100}));

    EXPECT_FALSE(reader.start_next());
    reader.finish_current(0, 5);
    EXPECT_TRUE(busy.done);
    EXPECT_EQ(busy.bytes_read, 5);
    EXPECT_TRUE(reader.start_next());
    EXPECT_EQ(reader.get_current(), &first100);
    reader.remove(&p50);
    EXPECT_EQ(queue_of(reader), (std::vector<FileRequest*>{&second100}));
    reader.remove(&first100);
    EXPECT_EQ(reader.get_current(), nullptr);
    reader.remove(&second100);
}

TEST(FileReaderQueueTest, ResultCodes) {
    struct Case {
        int error;
        int32_t bytes;
        int32_t empty_is_failure;
        uint8_t result;
    };
    const Case cases[] = {{0, 5, 1, 0}, {0, 0, 0, 0}, {0, 0, 1, 2}, {2, 0, 0, 1}, {5, 0, 0, 2}};
    for (const auto& c : cases) {
        FileRequest r;
        FileReader reader;
        r.empty_is_failure = c.empty_is_failure;
        reader.enqueue(&r);
        reader.finish_current(c.error, c.bytes);
        EXPECT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
    }
}

using FileReaderTest = TempFolder;

TEST_F(FileReaderTest, WorkerReadsFiles) {
    put("whole.dat", std::string(3000, 'w'));
    put("empty.dat", "");
    put("gone.dat", "x");
    file_reader.start();
    FileRequest whole, empty_fails, empty_ok, gone, first_bytes;
    char mine[4] = {};
    whole.set_file("WHOLE.DAT");
    empty_fails.set_file("empty.dat");
    empty_ok.set_file("empty.dat");
    gone.set_file("gone.dat");
    first_bytes.set_file("whole.dat");
    std::filesystem::remove("gone.dat");
    plat::forget_path_cache();

    whole.submit(nullptr, 1, -1, 7, 8);
    empty_fails.submit(nullptr, 1, -1, 0, 0);
    empty_ok.submit(nullptr, 0, -1, 0, 0);
    gone.submit(nullptr, 0, -1, 0, 0);
    first_bytes.submit(mine, 0, 4, 0, 0);
    for (FileRequest* r : {&whole, &empty_fails, &empty_ok, &gone, &first_bytes}) ASSERT_TRUE(wait_done(*r));

    EXPECT_EQ(whole.result, FileRequest::result_read);
    EXPECT_EQ(whole.bytes_read, 3000);
    EXPECT_EQ(whole.size, 3000);
    EXPECT_EQ(static_cast<char*>(whole.buffer)[2999], 'w');
    EXPECT_EQ(whole.value1, 7);
    EXPECT_EQ(empty_fails.result, FileRequest::result_failed);
    EXPECT_EQ(empty_ok.result, FileRequest::result_read);
    EXPECT_EQ(empty_ok.bytes_read, 0);
    EXPECT_EQ(gone.result, FileRequest::result_not_found);
    EXPECT_EQ(first_bytes.bytes_read, 4);
    EXPECT_EQ(std::memcmp(mine, "wwww", 4), 0);
    file_reader.stop();
    file_reader.stop();
    EXPECT_FALSE(file_reader.is_started());
}

TEST_F(FileReaderTest, StartAndStopWithNothingQueued) {
    file_reader.start();
    file_reader.start();  // stops the first worker
    file_reader.stop();
    EXPECT_FALSE(file_reader.is_started());
}

TEST_F(FileReaderTest, MissingFileIsFatal) {
    FileRequest r;
    EXPECT_EXIT(r.set_file("NONE.DAT"), ::testing::ExitedWithCode(254), "Cannot open NONE.DAT");
}
