#include "core/values/Misc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/system/Clock.h"
#include "platform/system/Path.h"

// After `mem` and `err` (101, 102).
__attribute__((init_priority(103))) Misc misc;
__attribute__((init_priority(103))) Misc misc2;

// Random numbers.

void Misc::randomize() {
    seed = uint32_t(std::time(nullptr));
}

uint32_t Misc::random_next() {
    seed = seed * 22695477u + 1u;
    return seed;
}

int Misc::random_raw() {
    return int((random_next() >> 16) & 0x7FFF);
}

int Misc::random(int n) {
    return int((uint32_t(n) * uint32_t(random_raw())) >> 15);
}

int Misc::random_range(int a, int b) {
    int low = a < b ? a : b;
    int high = a < b ? b : a;
    return low + random(high - low + 1);
}

float Misc::random_float(float a, float b) {
    return a + float(random_raw()) / 32767.0f * (b - a);
}

// Arithmetic.

int Misc::round(double x) {
    double r = x >= 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x);
    if (!(r >= -2147483648.0)) return INT32_MIN;  // also NaN
    if (r > 2147483647.0) return INT32_MAX;
    return int(r);
}

namespace {

// Nearest integer of y with exact halves toward zero.
double round_half_to_zero(double y) {
    double i;
    double f = std::modf(y, &i);
    if (f > 0.5) return i + 1;
    if (f < -0.5) return i - 1;
    return i;
}

}  // namespace

float Misc::round_cents(float x) {
    float y = x * 100.0f;
    return float(round_half_to_zero(y) * 0.01);
}

float Misc::round_decimals(float x, int n, int mode) {
    float factor = 1.0f;
    for (int k = 0; k < n; ++k) factor *= 10.0f;
    float y = x * factor;
    double i;
    double f = std::modf(double(y), &i);
    double r;
    if (mode == 1)
        r = f < 0 ? i - 1 : i;
    else if (mode == 2)
        r = f > 0 ? i + 1 : i;
    else
        r = round_half_to_zero(y);
    return float(r) / factor;
}

int32_t Misc::clamp(int32_t value, int32_t low, int32_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

double Misc::clamp_double(double value, double low, double high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

int32_t Misc::int_sqrt(int64_t n) {
    if (n <= 0) return 0;
    int64_t r = int64_t(std::sqrt(double(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return int32_t(r);
}

int32_t Misc::vector_length(int32_t dx, int32_t dy) {
    return int_sqrt(int64_t(dx) * dx + int64_t(dy) * dy);
}

int32_t Misc::rect_distance(int x1, int y1, int x2, int y2) {
    return vector_length(x2 - x1, y2 - y1);
}

int32_t Misc::chebyshev_distance(int x1, int y1, int x2, int y2) {
    int dx = x1 > x2 ? x1 - x2 : x2 - x1;
    int dy = y1 > y2 ? y1 - y2 : y2 - y1;
    return dx > dy ? dx : dy;
}

// Files and time.

bool Misc::file_exists(const char* name) {
    if (!name || !*name) return false;
    return !plat::list_matching(name, true).empty();
}

bool Misc::dir_exists(const char* name) {
    if (!name || !*name) return false;
    std::string path(name);
    if (path.back() == '\\') path.pop_back();
    if (path.empty()) return false;
    struct stat st;
    return ::stat(plat::resolve_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Misc::copy_file(const char* from, const char* to, bool keep_existing) {
    if (!from || !*from || !to || !*to) return false;
    const std::string target = plat::resolve_path(to);
    struct stat st;
    if (keep_existing && ::stat(target.c_str(), &st) == 0) return false;
    std::ifstream in(plat::resolve_path(from), std::ios::binary);
    if (!in) return false;
    // A temporary of this process only: two games copying at once each rename a whole file.
    const std::string temp = target + "." + std::to_string(::getpid()) + ".copy";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        char buffer[65536];
        while (out) {
            in.read(buffer, sizeof buffer);
            if (in.gcount() > 0) out.write(buffer, in.gcount());
            if (!in) break;
        }
        out.flush();
        if (!out || in.bad()) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    plat::forget_path_cache();
    return true;
}

char* Misc::file_name_part(char* destination, const char* path) {
    const char* slash = std::strrchr(path, '\\');
    const char* part = slash ? slash + 1 : path;
    size_t n = std::strlen(part);
    if (n > size_t(file_name_max)) n = file_name_max;
    std::memcpy(destination, part, n);
    destination[n] = '\0';
    return destination;
}

uint32_t Misc::get_time() {
    return plat::ticks_ms();
}

// Record arrays.

void Misc::array_delete(void* buffer, int count, int record_size, int n) {
    if (n < 1 || n > count) return;
    char* base = static_cast<char*>(buffer);
    std::memmove(base + size_t(n - 1) * record_size, base + size_t(n) * record_size,
                 size_t(count - n) * record_size);
}

void* Misc::array_insert(void* buffer, int count, int record_size, int n, const void* record) {
    char* base = static_cast<char*>(buffer);
    char* at = base + size_t(n - 1) * record_size;
    if (n <= count) std::memmove(at + record_size, at, size_t(count - n + 1) * record_size);
    if (record)
        std::memcpy(at, record, size_t(record_size));
    else
        std::memset(at, 0, size_t(record_size));
    return at;
}

int Misc::binary_search(const void* key, const void* buffer, int count, int record_size, Compare compare,
                        int* insert_position) {
    const char* base = static_cast<const char*>(buffer);
    auto record = [&](int n) { return base + size_t(n - 1) * record_size; };
    if (count <= 0 || compare(key, record(1)) < 0) {
        if (insert_position) *insert_position = 1;
        return 0;
    }
    if (compare(key, record(count)) > 0) {
        if (insert_position) *insert_position = count + 1;
        return 0;
    }
    int low = 1, high = count;
    while (high - low > 1) {
        int middle = (low + high) / 2;
        if (compare(key, record(middle)) > 0)
            low = middle;
        else
            high = middle;
    }
    int found = 0;
    if (compare(key, record(low)) == 0)
        found = low;
    else if (compare(key, record(high)) == 0)
        found = high;
    if (insert_position) {
        // Just after the last record that sorts at or before the key.
        *insert_position = compare(key, record(high)) >= 0 ? high + 1 : low + 1;
    }
    return found;
}
