#include "save/GameFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/values/Misc.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "system/Sys.h"

namespace {

// Field-by-field cursors over the record.
void put16(uint8_t*& p, int16_t v) {
    le::put_u16(p, uint16_t(v));
    p += 2;
}
void put32(uint8_t*& p, uint32_t v) {
    le::put_u32(p, v);
    p += 4;
}
int16_t get16(const uint8_t*& p) {
    const int16_t v = le::get_i16(p);
    p += 2;
    return v;
}
uint32_t get32(const uint8_t*& p) {
    const uint32_t v = le::get_u32(p);
    p += 4;
    return v;
}

}  // namespace

static_assert(GameFile::file_size - GameFile::clock_offset == GameClock::record_size);

int GameFile::read_record(uint8_t (&bytes)[file_size]) {
    const std::string path = plat::resolve_path(file_name.c_str());
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "Cannot open the saved game " + file_name;
        return 0;
    }
    const size_t got = std::fread(bytes, 1, file_size, f);
    std::fclose(f);
    if (got != file_size || std::memcmp(bytes, magic, 4) != 0) {
        error = "The saved game " + file_name + " is damaged.";
        return 0;
    }
    return 1;
}

int GameFile::verify() {
    uint8_t bytes[file_size];
    GameClock probe;
    return read_record(bytes) && probe.read(bytes + clock_offset);
}

int GameFile::load(int) {
    uint8_t bytes[file_size];
    if (!read_record(bytes)) return 0;
    // The in-game arrays the saved game is read into.
    game.init_ingame_data();
    if (!game_clock.read(bytes + clock_offset)) {
        error = "The saved game " + file_name + " is damaged.";
        return 0;
    }
    const uint8_t* p = bytes + 4;
    sys.speed = get16(p);
    sys.saved_speed = get16(p);
    sys.speed_before_ff = get16(p);
    sys.ff_stamp = get32(p);
    sys.saved_ff_stamp = get32(p);
    sys.running = *p++;
    sys.game_time = get32(p);
    if (sys.ff_stamp) sys.ff_stamp = sys.now;
    if (sys.saved_ff_stamp) sys.saved_ff_stamp = sys.now;
    return 1;
}

int GameFile::save(const char* text) {
    description = text ? text : "";
    uint8_t bytes[file_size];
    uint8_t* p = bytes;
    std::memcpy(p, magic, 4);
    p += 4;
    put16(p, sys.speed);
    put16(p, sys.saved_speed);
    put16(p, sys.speed_before_ff);
    put32(p, sys.ff_stamp);
    put32(p, sys.saved_ff_stamp);
    *p++ = sys.running;
    put32(p, sys.game_time);
    put16(p, 0);  // reserved
    game_clock.write(p);

    const std::string path = plat::resolve_path(file_name.c_str());
    const std::string temp = path + ".tmp";
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(bytes, 1, file_size, f) == file_size;
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        error = "Cannot write the saved game " + file_name;
        return 0;
    }
    return 1;
}

int GameFile::save_screenshot() {
    // The screen image comes with the display buffers.
    return 0;
}

std::string GameFile::get_bmp_name() const {
    const size_t dot = file_name.find_last_of('.');
    const size_t slash = file_name.find_last_of("\\/");
    const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_ext ? file_name.substr(0, dot) : file_name) + ".BMP";
}
