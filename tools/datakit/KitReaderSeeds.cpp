// Seed corpora of the fuzz targets for the small readers: RESOURCE\CODEPAGE.RES
// in its four modes, RESOURCE\TRANSLAT.RES, OPTION.DAT with CONFIG.DAT, the
// plain-file game parameters and the text-file reader.
#include <cstdint>
#include <string>

#include "Kit.h"

using namespace std::string_literals;

namespace {

void write_seeds(const std::string& dir, std::initializer_list<std::pair<const char*, std::string>> files) {
    kit::make_dirs(dir);
    for (const auto& [name, bytes] : files) kit::write_bytes(dir + "/" + name, bytes);
}

void code_page_seeds(const std::string& dir) {
    write_seeds(dir, {
                         {"single", "xx_XX\r\n0\r\n0\r\n"},
                         {"locale", "ja_JP\r\n932\r\n0\r\n"},
                         {"page", "\r\n936\r\n3\r\n"},
                         {"wide", "xx_XX\r\n0\r\n2\r\n%1d Hello\r\n"},
                         {"lead", "xx_XX\r\n0\r\n3\r\n81-9F,E0-FC\r\n\x81\x40%1d\x81"},
                         {"every", "xx_XX\r\n0\r\n3\r\n00-FF\r\n"},
                         {"odd", "  ,:xx\r\n1\r\n3\r\nA1,F0-E0,F0-1FF,-3,zz\r\n"},
                     });
}

void translate_seeds(const std::string& dir) {
    write_seeds(dir, {
                         {"basic", "Hello|Bonjour~ greeting\r\nCat|Chat~\r\nCar|Voiture~\r\n"},
                         {"high", "\xC9t\xE9|Summer~\r\n\xE9t\xE9|summer~\r\n\xFF|y~\r\n"},
                         {"corners", "no bar~\r\nA|B\nC|D~\x1A\r\nlast|without tilde"},
                     });
}

std::string le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += char(v >> (8 * i));
    return s;
}

void settings_seeds(const std::string& dir) {
    const std::string option = le32(800) + le32(600) + le32(32) + le32(60) + "\x01\x02";
    std::string config = le32(1024) + le32(768) + le32(16) + le32(0);
    config += std::string(128 - config.size(), '\x05');
    write_seeds(dir, {
                         {"both", option + config},
                         {"odd_size", le32(123) + le32(45) + le32(8) + le32(0) + "\x01\x02" + config},
                         {"short_config", option + config.substr(0, 100)},
                         {"option_only", option},
                     });
}

void game_play_seeds(const std::string& dir) {
    write_seeds(
        dir,
        {
            {"plain", "/ main loop\r\n{SYS}\r\n[FRIDURA]20\r\n[SKIPFRDU]250\r\n{SOUND}\r\n[musVol10]100\r\n"},
            {"rules", "{A}\n [blank]1\n\t[tab]2\n/[comment]3\n[empty]\n[k]1\n[k]2\n{A}B}\n[x]]y\n~\n"},
        });
}

void file_txt_seeds(const std::string& dir) {
    write_seeds(dir, {
                         {"fields", "\x00name, value: 12.5 = x\r\nnext line~ text\x0B\r\nmore\r\n"s},
                         {"lead", "\x01\x81\x40 token\x81\r\n~text\x81\x1A after"},
                         {"crlf", "\x02 a\r\n\r\nb\rc\n\x0B\n"},
                     });
}

kit::Registration code_page("CodePageFuzz", 100, nullptr, code_page_seeds);
kit::Registration translate("TranslateFuzz", 100, nullptr, translate_seeds);
kit::Registration settings("SettingsFuzz", 100, nullptr, settings_seeds);
kit::Registration game_play("GamePlayFileFuzz", 100, nullptr, game_play_seeds);
kit::Registration file_txt("FileTxtFuzz", 100, nullptr, file_txt_seeds);

}  // namespace
