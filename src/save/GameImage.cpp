#include "save/GameImage.h"

#include "core/memory/File.h"
#include "save/GameFile.h"

int GameImage::keep() {
    File f;
    f.create_memory(1, "game image");
    kept = GameFile::write_body(f);
    body = f.take_memory();
    return kept;
}

int GameImage::restore() {
    if (!kept) return 0;
    File f;
    f.open_memory(body, 1, "game image");
    return GameFile::read_body(f);
}
