#include "platform/system/Path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace plat {
namespace {

std::mutex cache_lock;

// A folder's names as last read. A folder whose last change was well before
// the reading is settled: until its modification time moves, the names are
// complete and a miss needs no new reading. A folder changed just before
// could have changed again within the same time stamp, so every miss in it
// reads it again.
struct Listing {
    std::vector<std::string> names;
    timespec changed{};
    bool settled = false;
};
std::unordered_map<std::string, Listing> listings;

constexpr time_t settle_seconds = 2;

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> read_listing(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return names;
}

// The folder's modification time; zero when it cannot be read.
timespec changed_time(const std::string& dir) {
    struct stat st;
    if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0) return timespec{};
    return st.st_mtim;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

Listing read_stamped_listing(const std::string& dir) {
    Listing l;
    // The time stamp first: a change during the reading moves it.
    l.changed = changed_time(dir);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    l.settled = l.changed.tv_sec != 0 && now.tv_sec - l.changed.tv_sec > settle_seconds;
    l.names = read_listing(dir);
    return l;
}

std::string find_name(const Listing& l, const std::string& name) {
    for (const auto& n : l.names)
        if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
    return {};
}

// The on-disk spelling of `name` in `dir`, or empty when none matches.
std::string find_in(const std::string& dir, const std::string& name) {
    std::lock_guard<std::mutex> hold(cache_lock);
    auto it = listings.find(dir);
    if (it != listings.end()) {
        std::string found = find_name(it->second, name);
        if (!found.empty()) return found;
        if (it->second.settled && same_time(it->second.changed, changed_time(dir))) return {};
    }
    it = listings.insert_or_assign(dir, read_stamped_listing(dir)).first;
    return find_name(it->second, name);
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    std::string out = dir;
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

bool match_from(std::string_view p, std::string_view n) {
    // Iterative '*' backtracking, case-insensitive for ASCII letters.
    size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || lower(p[pi]) == lower(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

std::string resolve_path(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || exists(p)) return p;

    std::string out = p[0] == '/' ? "/" : "";
    size_t pos = p[0] == '/' ? 1 : 0;
    bool missing = false;
    while (pos <= p.size()) {
        size_t end = p.find('/', pos);
        if (end == std::string::npos) end = p.size();
        std::string comp = p.substr(pos, end - pos);
        pos = end + 1;
        if (comp.empty()) continue;
        if (comp == "." || comp == ".." || missing) {
            out = join(out, comp);
            continue;
        }
        std::string exact = join(out, comp);
        if (exists(exact)) {
            out = exact;
            continue;
        }
        std::string found = find_in(out, comp);
        if (found.empty()) {
            missing = true;
            out = exact;
        } else {
            out = join(out, found);
        }
    }
    if (!p.empty() && p.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
    return out;
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    if (match_from(pattern, name)) return true;
    // Windows: a pattern ending in ".*" also matches names without a dot, and
    // a name without a dot matches a pattern "x." as "x".
    if (name.find('.') == std::string_view::npos) {
        if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
            return match_from(pattern.substr(0, pattern.size() - 2), name);
        if (!pattern.empty() && pattern.back() == '.')
            return match_from(pattern.substr(0, pattern.size() - 1), name);
    }
    return false;
}

std::vector<std::string> list_matching(std::string_view pattern, bool with_dirs) {
    std::string p(pattern);
    for (char& c : p)
        if (c == '\\') c = '/';
    size_t slash = p.rfind('/');
    std::string_view whole(p);
    std::string_view dir = slash == std::string::npos ? std::string_view() : whole.substr(0, slash);
    std::string_view mask = slash == std::string::npos ? whole : whole.substr(slash + 1);
    if (mask.empty()) mask = "*";
    std::string host_dir = slash == 0 ? std::string(1, '/') : dir.empty() ? std::string() : resolve_path(dir);
    std::vector<std::string> out;
    for (const auto& n : read_listing(host_dir)) {
        if (!wildcard_match(mask, n)) continue;
        struct stat st;
        std::string full = join(host_dir, n);
        bool is_dir = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (is_dir && !with_dirs) continue;
        out.push_back(n);
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        const int d = strcasecmp(a.c_str(), b.c_str());
        return d != 0 ? d < 0 : a < b;
    });
    return out;
}

bool is_confined_path(std::string_view path) {
    if (path.empty() || path[0] == '\\' || path[0] == '/') return false;
    if (path.find(':') != std::string_view::npos) return false;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find_first_of("\\/", pos);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(pos, end - pos) == "..") return false;
        pos = end + 1;
    }
    return true;
}

void forget_path_cache() {
    std::lock_guard<std::mutex> hold(cache_lock);
    listings.clear();
}

}  // namespace plat
