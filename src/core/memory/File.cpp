#include "core/memory/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/memory/Err.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"

File::~File() {
    close();
}

void File::set_name(const char* file_name, int report, int prefixes) {
    close();
    if (std::strlen(file_name) > max_name) err.run("File : file name is too long.");
    std::snprintf(name, sizeof name, "%s", file_name);
    report_errors = report;
    size_prefixes = prefixes ? 1 : 0;
}

int File::open_as(const char* file_name, int flags, const char* failure, int report, int prefixes) {
    set_name(file_name, report, prefixes);
    handle = ::open(plat::resolve_path(file_name).c_str(), flags | O_CLOEXEC, 0666);
    if (handle < 0) err.run(failure, name);
    return 1;
}

int File::open(const char* file_name, int report, int prefixes) {
    return open_as(file_name, O_RDONLY, "Error opening file %s.", report, prefixes);
}

int File::open_update(const char* file_name, int report, int prefixes) {
    return open_as(file_name, O_RDWR, "Error opening file %s.", report, prefixes);
}

int File::create(const char* file_name, int report, int prefixes) {
    return open_as(file_name, O_WRONLY | O_CREAT | O_TRUNC, "Error creating file %s", report, prefixes);
}

int File::append(const char* file_name, int report, int prefixes) {
    open_as(file_name, O_WRONLY | O_CREAT, "Error appending file %s.", report, prefixes);
    if (::lseek(handle, 0, SEEK_END) < 0) err.run("Error appending file %s.", name);
    return 1;
}

void File::open_memory(std::vector<uint8_t> bytes, int prefixes, const char* label) {
    set_name(label, 1, prefixes);
    memory = std::move(bytes);
    in_memory = true;
}

void File::create_memory(int prefixes, const char* label) {
    set_name(label, 1, prefixes);
    in_memory = true;
}

std::vector<uint8_t> File::take_memory() {
    std::vector<uint8_t> bytes;
    if (in_memory) bytes.swap(memory);
    close();
    return bytes;
}

void File::close() {
    if (in_memory) {
        in_memory = false;
        memory.clear();
        memory_at = 0;
    }
    if (handle < 0) return;
    ::close(handle);
    handle = -1;
}

int64_t File::position() {
    return in_memory ? static_cast<int64_t>(memory_at) : ::lseek(handle, 0, SEEK_CUR);
}

// A position in memory stays between 0 and the end, as a short read or a
// skip on disk would leave it.
int64_t File::move_to(int64_t offset, int whence) {
    if (!in_memory) return ::lseek(handle, static_cast<off_t>(offset), whence);
    const int64_t base = whence == SEEK_CUR   ? static_cast<int64_t>(memory_at)
                         : whence == SEEK_END ? static_cast<int64_t>(memory.size())
                                              : 0;
    const int64_t to = base + offset;
    if (to < 0) return -1;
    memory_at = static_cast<size_t>(std::min<int64_t>(to, static_cast<int64_t>(memory.size())));
    return static_cast<int64_t>(memory_at);
}

int64_t File::length() {
    if (in_memory) return static_cast<int64_t>(memory.size());
    struct stat st;
    return ::fstat(handle, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

// Bytes read (fewer at the end of the file), or -1 when the read failed.
int64_t File::read_raw(void* buffer, size_t n) {
    uint8_t* p = static_cast<uint8_t*>(buffer);
    if (in_memory) {
        const size_t got = std::min(n, memory.size() - memory_at);
        if (got) std::memcpy(p, memory.data() + memory_at, got);
        memory_at += got;
        return static_cast<int64_t>(got);
    }
    size_t done = 0;
    while (done < n) {
        ssize_t got = ::read(handle, p + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

bool File::write_raw(const void* buffer, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(buffer);
    if (in_memory) {
        if (!n) return true;
        if (memory.size() - memory_at < n) memory.resize(memory_at + n);
        std::memcpy(memory.data() + memory_at, p, n);
        memory_at += n;
        return true;
    }
    size_t done = 0;
    while (done < n) {
        ssize_t put = ::write(handle, p + done, n - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

int File::write_checked(const void* buffer, size_t n) {
    if (write_raw(buffer, n)) return 1;
    if (report_errors) err.run("Error writing file %s", name);
    return 0;
}

bool File::ask_retry() {
    char question[max_name + 64];
    std::snprintf(question, sizeof question, "Error reading file %s, Retry ?", name);
    return MsgBox::ask(question) == 1;
}

bool File::read_with_retry(void* buffer, size_t n, int64_t from) {
    for (;;) {
        if (read_raw(buffer, n) >= 0) return true;
        if (!report_errors || !ask_retry()) return false;
        move_to(from, SEEK_SET);
    }
}

// Skipping beyond the end of the file stops at the end (sizes read from a
// damaged file may be far larger than any file).
void File::skip(uint64_t n) {
    if (!n) return;
    int64_t at = position(), end = length();
    if (at < 0 || end < 0) return;
    uint64_t left = end > at ? static_cast<uint64_t>(end - at) : 0;
    move_to(at + static_cast<int64_t>(n < left ? n : left), SEEK_SET);
}

int File::write(const void* buffer, uint32_t n) {
    if (size_prefixes && !put_word(n < 65536 ? static_cast<uint16_t>(n) : 0)) return 0;
    return write_checked(buffer, n);
}

int File::read(void* buffer, uint32_t n) {
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    int64_t start = position();
    for (;;) {
        uint32_t to_read = n;
        uint32_t stored = 0;
        if (size_prefixes) {
            stored = get_word();
            if (stored) to_read = std::min(n, stored);
        }
        int64_t got = read_raw(bytes, to_read);
        if (size_prefixes && to_read < stored) skip(stored - to_read);
        if (to_read < n) std::memset(bytes + to_read, 0, n - to_read);
        if (got >= 0) return 1;
        if (!report_errors || !ask_retry()) return 0;
        move_to(start, SEEK_SET);
    }
}

int File::read_strict(void* buffer, uint32_t n) {
    const int64_t at = position(), total = length();
    const int64_t left = at >= 0 && total > at ? total - at : 0;
    if (size_prefixes) {
        if (left < 2) return 0;
        // The length word is looked at first, so the chunk is checked before
        // it is read.
        const uint32_t stored = get_word();
        const uint32_t body = stored ? stored : n;
        move_to(at, SEEK_SET);
        if (int64_t{body} > left - 2) return 0;
    } else if (int64_t{n} > left) {
        return 0;
    }
    return read(buffer, n);
}

int File::write_records(const void* buffer, uint32_t count, uint32_t record_size) {
    uint64_t bytes = uint64_t{count} * record_size;
    if (!size_prefixes) return bytes > UINT32_MAX ? 0 : write(buffer, static_cast<uint32_t>(bytes));
    if (count > 65535 || record_size > 65535 || (count == 0 && record_size == 0)) {
        if (!put_word(0) || !put_word(0) || !put_long(static_cast<int32_t>(count)) ||
            !put_long(static_cast<int32_t>(record_size)))
            return 0;
    } else if (!put_word(static_cast<uint16_t>(count)) || !put_word(static_cast<uint16_t>(record_size))) {
        return 0;
    }
    return write_checked(buffer, bytes);
}

int File::read_records(void* buffer, uint32_t count, uint32_t record_size) {
    uint64_t wanted = uint64_t{count} * record_size;
    if (!size_prefixes) return wanted > UINT32_MAX ? 0 : read(buffer, static_cast<uint32_t>(wanted));

    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    uint64_t stored_count = get_word();
    uint64_t stored_size = get_word();
    if (stored_count == 0 && stored_size == 0) {
        stored_count = static_cast<uint32_t>(get_long());
        stored_size = static_cast<uint32_t>(get_long());
    }
    uint64_t k = std::min<uint64_t>(count, stored_count);
    if (k * stored_size > wanted) k = wanted / stored_size;

    if (!read_with_retry(bytes, k * stored_size, position())) return 0;
    if (stored_size < record_size) {
        for (uint64_t i = k; i-- > 0;) {
            std::memmove(bytes + i * record_size, bytes + i * stored_size, stored_size);
            std::memset(bytes + i * record_size + stored_size, 0, record_size - stored_size);
        }
    } else if (stored_size > record_size) {
        for (uint64_t i = 0; i < k; ++i)
            std::memmove(bytes + i * record_size, bytes + i * stored_size, record_size);
    }
    for (; k < stored_count && k < count; ++k) {
        uint8_t* record = bytes + k * record_size;
        uint64_t part = std::min<uint64_t>(stored_size, record_size);
        if (!read_with_retry(record, part, position())) return 0;
        if (stored_size > record_size)
            skip(stored_size - record_size);
        else
            std::memset(record + part, 0, record_size - part);
    }
    if (k < stored_count) skip((stored_count - k) * stored_size);
    if (k < count) std::memset(bytes + k * record_size, 0, (count - k) * record_size);
    return 1;
}

int File::put_word(uint16_t value) {
    uint8_t b[2];
    le::put_u16(b, value);
    return write_checked(b, sizeof b);
}

int File::put_short(int16_t value) {
    return put_word(static_cast<uint16_t>(value));
}

int File::put_long(int32_t value) {
    uint8_t b[4];
    le::put_u32(b, static_cast<uint32_t>(value));
    return write_checked(b, sizeof b);
}

// Little-endian number of n bytes; bytes beyond the end of the file read 0.
uint32_t File::get_number(int n) {
    uint8_t b[4] = {};
    if (read_raw(b, n) < 0) {
        if (report_errors) err.run("Error reading file %s", name);
        return 0;
    }
    return le::get_u32(b);
}

uint16_t File::get_word() {
    return static_cast<uint16_t>(get_number(2));
}
int16_t File::get_short() {
    return static_cast<int16_t>(get_number(2));
}
int32_t File::get_long() {
    return static_cast<int32_t>(get_number(4));
}

int32_t File::seek(int32_t offset, int origin) {
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return static_cast<int32_t>(move_to(offset, whence));
}

int32_t File::tell() {
    return static_cast<int32_t>(position());
}

int32_t File::size() {
    return static_cast<int32_t>(length());
}

int File::remove(const char* file_name) {
    return ::unlink(plat::resolve_path(file_name).c_str()) == 0;
}

void File::replace(const char* temp, const char* name) {
    const std::string from = plat::resolve_path(temp), to = plat::resolve_path(name);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        std::remove(from.c_str());
        err.run("Error writing file %s", name);
    }
    plat::forget_path_cache();
}

std::vector<uint8_t> File::read_whole(const char* name) {
    File f;
    std::vector<uint8_t> bytes;
    // Opening is fatal: a file that is not there is only an empty answer.
    if (std::strlen(name) > max_name || ::access(plat::resolve_path(name).c_str(), R_OK) != 0) return bytes;
    if (!f.open(name, 0)) return bytes;
    const int32_t size = f.size();
    if (size > 0) {
        bytes.resize(size_t(size));
        if (!f.read(bytes.data(), uint32_t(size))) bytes.clear();
    }
    return bytes;
}
