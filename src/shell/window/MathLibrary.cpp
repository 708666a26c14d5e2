#include "shell/window/MathLibrary.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "shell/window/MathLibraryText.h"

namespace math_library {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Always a path with a folder, so that loading it never searches.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return "./" + name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Copies `from` into a new file `to`, which must not exist yet.
bool copy_to_new(const std::string& from, const std::string& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (!write_all(out, buffer, size_t(n))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    if (::close(out) != 0) ok = false;
    if (!ok) ::unlink(to.c_str());
    return ok;
}

// Reads a whole file. Opening failures are fatal; after a read error the
// player may retry from where the read began.
bool read_whole(const std::string& path, std::string& bytes, const Host& host) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        host.fatal(math_text::open_error(path).c_str());
        return false;
    }
    bool ok = false;
    for (;;) {
        bytes.clear();
        ::lseek(fd, 0, SEEK_SET);
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) bytes.append(buffer, size_t(n));
        if (n == 0) {
            ok = true;
            break;
        }
        if (!host.ask(math_text::read_error(path).c_str())) break;
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::string program_folder() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    return folder_of(std::string(buffer, size_t(n)));
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string find_beside(const std::string& folder, const std::string& name) {
    std::string exact = join(folder, name);
    if (exists(exact)) return exact;
    std::string found;
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (dirent* e = ::readdir(dir))
            if (::strcasecmp(e->d_name, name.c_str()) == 0) {
                found = join(folder, e->d_name);
                break;
            }
        ::closedir(dir);
    }
    return found.empty() ? exact : found;
}

void remove_old_library(const std::string& linked_path) {
    ::unlink(find_beside(folder_of(linked_path), old_name).c_str());
}

int check_library(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return -1;
    auto check = reinterpret_cast<int (*)()>(::dlsym(handle, "vexalor_check_cpu"));
    int result = check ? (check() != 0 ? 1 : 0) : -1;
    ::dlclose(handle);
    return result;
}

Choice choose_build(const std::string& folder) {
    for (const char* name : candidates) {
        std::string path = find_beside(folder, name);
        if (check_library(path) == 1) return {path, name};
    }
    return {};
}

bool copy_file(const std::string& from, const std::string& to) {
    std::string temp = find_beside(folder_of(to), temp_name);
    ::unlink(temp.c_str());
    if (!copy_to_new(from, temp)) return false;
    if (::rename(temp.c_str(), to.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool same_contents(const std::string& a, const std::string& b, const Host& host) {
    std::string bytes_a, bytes_b;
    bool read_a = read_whole(a, bytes_a, host);
    bool read_b = read_whole(b, bytes_b, host);
    return read_a && read_b && bytes_a == bytes_b;
}

bool replace_linked(const std::string& linked_path, const std::string& chosen_path) {
    std::string folder = folder_of(linked_path);
    std::string temp = find_beside(folder, temp_name);
    std::string old = find_beside(folder, old_name);
    ::unlink(temp.c_str());
    if (!copy_to_new(chosen_path, temp)) return false;
    // Keep the old file; an "MVX_OLD.DLL" that is still there makes this fail.
    if (::link(linked_path.c_str(), old.c_str()) != 0 &&
        (errno == EEXIST || !copy_to_new(linked_path, old))) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), linked_path.c_str()) != 0) {
        ::unlink(temp.c_str());
        ::unlink(old.c_str());
        return false;
    }
    return true;
}

}  // namespace math_library
