#include "core/memory/FileReader.h"

#include "core/memory/Err.h"
#include "platform/system/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

FileReader file_reader;

namespace {

// Windows' code for a missing file, which the results tell apart.
constexpr int error_file_not_found = 2;

int system_error() {
    return errno == ENOENT || errno == ENOTDIR ? error_file_not_found : (errno ? errno : 1);
}

}  // namespace

FileRequest::~FileRequest() {
    cancel();
}

int FileRequest::set_file(const char* name) {
    std::snprintf(path, sizeof path, "%s", name ? name : "");
    struct stat st;
    if (::stat(plat::resolve_path(path).c_str(), &st) != 0) err.run("Cannot open %s", path);
    return 1;
}

int FileRequest::submit(void* caller_buffer, int32_t empty_fails, int32_t bytes, int32_t v1, int32_t v2) {
    if (caller_buffer) {
        buffer = caller_buffer;
        owns_buffer = 0;
    } else {
        buffer = bytes >= 0 ? std::malloc(size_t(bytes ? bytes : 1)) : nullptr;
        owns_buffer = 1;
    }
    empty_is_failure = empty_fails;
    size = bytes;
    value1 = v1;
    value2 = v2;
    bytes_read = 0;
    done = 0;
    result = 0;
    priority = 100;
    file_reader.enqueue(this);
    return 1;
}

void FileRequest::set_priority(int32_t p) {
    file_reader.reprioritize(this, p);
    priority = p;
}

int FileRequest::cancel() {
    file_reader.remove(this);
    if (owns_buffer) std::free(buffer);
    buffer = nullptr;
    owns_buffer = 0;
    return 1;
}

void FileRequest::alloc_buffer(int32_t n) {
    if (!owns_buffer || size != n || !buffer) {
        if (owns_buffer) std::free(buffer);
        buffer = std::malloc(size_t(n > 0 ? n : 1));
        owns_buffer = 1;
    }
    size = n;
}

void FileRequest::set_done(uint8_t code) {
    result = code;
    done = 1;
}

FileReader::~FileReader() {
    stop();
}

void FileReader::signal(Event e) {
    {
        std::lock_guard<std::mutex> g(event_lock);
        events[e] = true;
    }
    event_cv.notify_all();
}

int FileReader::wait(Event a, Event b, int timeout_ms) {
    std::unique_lock<std::mutex> g(event_lock);
    auto ready = [&] { return events[a] || events[b]; };
    if (timeout_ms < 0)
        event_cv.wait(g, ready);
    else if (!event_cv.wait_for(g, std::chrono::milliseconds(timeout_ms), ready))
        return -1;
    Event taken = events[a] ? a : b;
    events[taken] = false;
    return taken;
}

void FileReader::start() {
    stop();
    current = nullptr;
    for (bool& e : events) e = false;
    quitting = 0;
    worker = std::thread([this] { run_worker(); });
    started = 1;
}

// Waits for the worker without a time limit: the lock and the events it
// uses must outlive it.
void FileReader::stop() {
    if (!started) return;
    for (;;) {
        FileRequest* last;
        {
            std::lock_guard<std::recursive_mutex> g(lock);
            last = tail;
        }
        if (!last) break;
        last->cancel();
    }
    FileRequest* busy;
    {
        std::lock_guard<std::recursive_mutex> g(lock);
        busy = current;
    }
    if (busy) busy->cancel();
    signal(quit);
    if (worker.joinable()) worker.join();
    if (file_handle >= 0) ::close(file_handle);
    file_handle = -1;
    started = 0;
}

void FileReader::unlink(FileRequest* r) {
    if (!r->queued) return;
    if (r->previous)
        r->previous->next = r->next;
    else
        head = r->next;
    if (r->next)
        r->next->previous = r->previous;
    else
        tail = r->previous;
    r->next = r->previous = nullptr;
    r->queued = 0;
}

// Links r in behind `after` (at the head when null).
void FileReader::link_after(FileRequest* r, FileRequest* after) {
    r->previous = after;
    r->next = after ? after->next : head;
    if (r->next)
        r->next->previous = r;
    else
        tail = r;
    if (after)
        after->next = r;
    else
        head = r;
    r->queued = 1;
}

// Behind the last queued request whose priority is not greater than p.
void FileReader::insert_behind_not_greater(FileRequest* r, int32_t p) {
    FileRequest* after = nullptr;
    for (FileRequest* q = head; q && q->priority <= p; q = q->next) after = q;
    link_after(r, after);
}

// In front of the queued requests of priority p.
void FileReader::insert_before_equal(FileRequest* r, int32_t p) {
    FileRequest* after = nullptr;
    for (FileRequest* q = head; q && q->priority < p; q = q->next) after = q;
    link_after(r, after);
}

void FileReader::enqueue(FileRequest* r) {
    bool ready = false;
    {
        std::lock_guard<std::recursive_mutex> g(lock);
        if (!current) {
            unlink(r);
            current = r;
            ready = true;
        } else {
            unlink(r);
            insert_behind_not_greater(r, r->priority);
        }
    }
    if (ready) signal(request_ready);
}

// A request being read is waited for (no lock held, no time limit): its
// buffer is in use until the worker lets it go.
void FileReader::remove(FileRequest* r) {
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> g(lock);
            if (current != r) {
                unlink(r);
                return;
            }
            if (!started) {
                current = nullptr;
                return;
            }
        }
        wait(request_finished, request_finished, 100);
    }
}

void FileReader::reprioritize(FileRequest* r, int32_t p) {
    std::lock_guard<std::recursive_mutex> g(lock);
    if (r == current) return;
    unlink(r);
    if (p == r->priority)
        insert_before_equal(r, p);
    else
        insert_behind_not_greater(r, p);
}

bool FileReader::start_next() {
    if (quitting) return false;
    {
        std::lock_guard<std::recursive_mutex> g(lock);
        if (current || !head) return false;
        FileRequest* r = head;
        unlink(r);
        current = r;
    }
    signal(request_ready);
    return true;
}

void FileReader::finish_current(int error, int32_t bytes) {
    std::lock_guard<std::recursive_mutex> g(lock);
    FileRequest* r = current;
    if (!r) return;
    current = nullptr;
    uint8_t code;
    if (error == 0 && (bytes > 0 || !r->empty_is_failure)) {
        r->bytes_read = bytes;
        code = FileRequest::result_read;
    } else {
        code = error == error_file_not_found ? FileRequest::result_not_found : FileRequest::result_failed;
    }
    r->set_done(code);
    if (file_handle >= 0) ::close(file_handle);
    file_handle = -1;
    signal(request_finished);
    if (quitting) signal(quit);
}

void FileReader::serve_current() {
    std::lock_guard<std::recursive_mutex> g(lock);
    if (file_handle >= 0) ::close(file_handle);
    file_handle = -1;
    FileRequest* r = current;
    if (!r) return;
    file_handle = ::open(plat::resolve_path(r->path).c_str(), O_RDONLY);
    if (file_handle < 0) return finish_current(system_error(), 0);
    if (r->size == -1) {
        struct stat st;
        if (::fstat(file_handle, &st) != 0) return finish_current(system_error(), 0);
        if (r->owns_buffer)
            r->alloc_buffer(int32_t(st.st_size));
        else
            r->size = int32_t(st.st_size);
    }
    int32_t got = 0;
    while (got < r->size) {
        ssize_t n = ::read(file_handle, static_cast<char*>(r->buffer) + got, size_t(r->size - got));
        if (n < 0) return finish_current(system_error(), 0);
        if (n == 0) break;
        got += int32_t(n);
    }
    finish_current(0, got);
}

void FileReader::run_worker() {
    for (;;) {
        int e = wait(request_ready, quit, -1);
        if (e == request_ready) {
            serve_current();
            start_next();
        } else {
            std::lock_guard<std::recursive_mutex> g(lock);
            if (!current) break;
            quitting = 1;
        }
    }
    signal(worker_ended);
}
