#include "save/GameImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include "core/memory/File.h"
#include "save/GameFile.h"

GameImage::GameImage() {
    fd = ::memfd_create("zm-game-image", MFD_CLOEXEC);
    if (fd >= 0) name = "/proc/self/fd/" + std::to_string(fd);
}

GameImage::~GameImage() {
    if (fd >= 0) ::close(fd);
}

int GameImage::keep() {
    kept = 0;
    if (fd < 0 || ::ftruncate(fd, 0) != 0) return 0;
    File f;
    f.create(name.c_str(), 0, 1);
    kept = GameFile::write_body(f);
    return kept;
}

int GameImage::restore() {
    if (!kept) return 0;
    File f;
    f.open(name.c_str(), 0, 1);
    return GameFile::read_body(f);
}
