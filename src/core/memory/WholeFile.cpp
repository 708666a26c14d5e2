#include "core/memory/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory/File.h"
#include "platform/system/Path.h"

bool write_whole_file(const char* name, const std::vector<uint8_t>& bytes) {
    if (!name || !name[0] || std::strlen(name) + 4 > size_t(File::max_name)) return false;
    const std::string to = plat::resolve_path(name);
    const std::string temp = to + ".TMP";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), to.c_str()) != 0) {
        ::unlink(temp.c_str());
        plat::forget_path_cache();
        return false;
    }
    plat::forget_path_cache();
    return true;
}
