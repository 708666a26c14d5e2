// Reads whole files, or their first bytes, on a worker thread, serving
// requests by ascending priority (first come, first served among equals).
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct FileRequest {
    FileRequest() = default;
    ~FileRequest();
    FileRequest(const FileRequest&) = delete;
    FileRequest& operator=(const FileRequest&) = delete;

    int set_file(const char* path);
    int submit(void* buffer, int32_t empty_is_failure, int32_t size, int32_t value1, int32_t value2);
    void set_priority(int32_t p);
    int cancel();
    void alloc_buffer(int32_t n);
    void set_done(uint8_t code);

    enum : uint8_t { result_read = 0, result_not_found = 1, result_failed = 2 };

    char path[261] = {};
    std::atomic<uint8_t> done{0};
    uint8_t result = 0;
    uint8_t owns_buffer = 0;
    void* buffer = nullptr;
    int32_t empty_is_failure = 0;
    int32_t size = 0;
    int32_t bytes_read = 0;
    int32_t priority = 100;
    int32_t value1 = 0;
    int32_t value2 = 0;
    FileRequest* next = nullptr;
    FileRequest* previous = nullptr;
    int32_t queued = 0;
};

class FileReader {
  public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    void start();
    void stop();
    void enqueue(FileRequest* request);
    void remove(FileRequest* request);
    void reprioritize(FileRequest* request, int32_t p);
    bool start_next();
    void finish_current(int system_error, int32_t bytes);

    FileRequest* get_current() const { return current; }
    FileRequest* get_head() const { return head; }
    bool is_started() const { return started != 0; }

  private:
    enum Event { request_ready, request_finished, quit, worker_ended, event_count };

    void unlink(FileRequest* r);
    void insert_behind_not_greater(FileRequest* r, int32_t p);
    void insert_before_equal(FileRequest* r, int32_t p);
    void link_after(FileRequest* r, FileRequest* after);
    void signal(Event e);
    // Waits for one of two events (auto-reset); the one taken, or -1 on time-out.
    int wait(Event a, Event b, int timeout_ms);
    void run_worker();
    void serve_current();

    std::recursive_mutex lock;
    FileRequest* current = nullptr;
    FileRequest* head = nullptr;
    FileRequest* tail = nullptr;
    std::thread worker;
    std::mutex event_lock;
    std::condition_variable event_cv;
    bool events[event_count] = {};
    int32_t quitting = 0;
    int file_handle = -1;
    uint8_t started = 0;
};

extern FileReader file_reader;
