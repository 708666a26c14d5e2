// Seeds of the fuzz targets for the music script, PAL_STD.RES, LZW
// files and packed trees on disk, WAVE.RES, streamed music and saved games.
#include <cstring>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/MouseCursorData.h"
#include "writers/WavWriter.h"

namespace {

using writers::Bytes;

Bytes text(const char* s) {
    return Bytes(s, s + std::strlen(s));
}

Bytes wav(int channels, int bits, int loops, size_t samples) {
    writers::WavLayout layout;
    layout.channels = channels;
    layout.bits = bits;
    layout.rate = 11025;
    layout.loops = loops;
    Bytes s(samples);
    for (size_t i = 0; i < s.size(); ++i) s[i] = uint8_t(i * 13);
    return writers::make_wav(layout, s);
}

void seeds_music_script(const std::string& dir) {
    kit::write_bytes(dir + "/events.spt",
                     "# every statement\r\n"
                     "routine MusicTitleTrack\r\n  loop Title.wav\r\n"
                     "routine FadeOutTitleTrack\r\n  fade 20\r\n"
                     "routine WinScenario\r\n  fade 0\r\n  play Kitchen.wav\r\n"
                     "routine StopMusic\r\n  stop\r\n"
                     "routine IntroMusic\r\n  play ..\\Title.wav\r\n  loop missing.wav\r\n");
    kit::write_bytes(dir + "/odd-lines.spt",
                     "play Title.wav\n; before any routine\nroutine\nroutine BackgroundMusic\n"
                     "  fade -5\n  fade 99999999\n  unknown word\n  loop\n"
                     "routine LoseScenario\n\tplay\tKitchen.wav  \n");
}

void seeds_pal_std(const std::string& dir) {
    writers::save(dir + "/sample.res", cursor_data::palette_file(cursor_data::sample_palette()));
    Bytes cut = cursor_data::palette_file(cursor_data::sample_palette());
    cut.resize(400);
    writers::save(dir + "/cut.res", cut);
}

// A packed tree: the entry count, 158-byte entries (folder, name, offset,
// size) and the packed files.
Bytes tree(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<Bytes> packed;
    for (const auto& f : files) packed.push_back(writers::lzw_pack(f.second.data(), f.second.size()));
    Bytes out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    put32(uint32_t(files.size()));
    uint32_t offset = 4 + 158 * uint32_t(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i].first;
        size_t cut = path.rfind('\\');
        std::string folder = cut == std::string::npos ? "" : path.substr(0, cut + 1);
        std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
        Bytes f(100, 0), n(50, 0);
        std::memcpy(f.data(), folder.data(), folder.size());
        std::memcpy(n.data(), name.data(), name.size());
        out.insert(out.end(), f.begin(), f.end());
        out.insert(out.end(), n.begin(), n.end());
        put32(offset);
        put32(uint32_t(packed[i].size()));
        offset += uint32_t(packed[i].size());
    }
    for (const Bytes& p : packed) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The first byte picks: 0 a file expanded beside itself, 1 one expanded in
// place, 2 a packed tree.
void seeds_lzw_file(const std::string& dir) {
    auto with_mode = [](uint8_t mode, Bytes body) {
        body.insert(body.begin(), mode);
        return body;
    };
    const char* body = "a packed file of the game, a packed file of the game, a packed file";
    Bytes packed = writers::lzw_pack(body, std::strlen(body));
    writers::save(dir + "/beside", with_mode(0, packed));
    writers::save(dir + "/in-place", with_mode(1, packed));
    writers::save(dir + "/tree", with_mode(2, tree({{"a.txt", "top file"},
                                                    {"SUB\\b.txt", "file in a folder"},
                                                    {"SUB\\DEEP\\c.txt", "deeper"}})));
    writers::save(
        dir + "/tree-escapes",
        with_mode(2, tree({{"..\\out.txt", "outside"}, {"\\abs.txt", "absolute"}, {"ok.txt", "x"}})));
}

void seeds_wave_res(const std::string& dir) {
    writers::save(dir + "/sample.res", writers::make_reslx({{"CLICK", wav(1, 16, 0, 400)},
                                                            {"CASH1", wav(2, 8, 0, 300)},
                                                            {"AMB_CAR", wav(1, 16, 1, 800)}}));
    Bytes cut = wav(1, 16, 0, 400);
    cut.resize(cut.size() / 2);
    writers::save(dir + "/cut-wave.res", writers::make_reslx({{"STEP1_0", cut}}));
}

// The target loops a track of odd size; both sizes are seeded.
void seeds_music_stream(const std::string& dir) {
    Bytes mono = wav(1, 16, 0, 70000);  // past two refills of 32 KB
    writers::save(dir + "/mono16.wav", mono);
    mono.push_back(0);
    writers::save(dir + "/mono16-loop.wav", mono);
    writers::save(dir + "/stereo8.wav", wav(2, 8, 1, 5001));
}

// The saved game as it stands: the magic, three speeds, two stamps, the
// running flag and the game time.
void seeds_game_file(const std::string& dir) {
    Bytes b = text("ZMSG");
    const uint8_t fields[] = {2, 0, 1, 0, 3, 0, 10, 0, 0, 0, 0, 0, 0, 0, 1, 0x40, 0x1F, 0, 0};
    b.insert(b.end(), fields, fields + sizeof fields);
    b.resize(25, 0);
    writers::save(dir + "/old-size.sav", b);
    // The game clock: 1 January 2002 (day 2452276) at 8:00, running.
    auto put32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    for (uint32_t v : {2452276u, 2002u, 2452276u, 0x43F00000u, 1u, 1u, 2002u}) put32(v);
    for (int i = 0; i < 10; ++i) put32(0);
    b.push_back(1);
    writers::save(dir + "/saved.sav", b);
    writers::save(dir + "/short.sav", text("ZMSG\1\0"));
}

kit::Registration music_script("MusicScriptFuzz", 900, nullptr, seeds_music_script);
kit::Registration pal_std("PalStdFuzz", 900, nullptr, seeds_pal_std);
kit::Registration lzw_file("LzwFileFuzz", 900, nullptr, seeds_lzw_file);
kit::Registration wave_res("WaveResFuzz", 900, nullptr, seeds_wave_res);
kit::Registration music_stream("MusicStreamFuzz", 900, nullptr, seeds_music_stream);
kit::Registration game_file("GameFileFuzz", 900, nullptr, seeds_game_file);

}  // namespace
