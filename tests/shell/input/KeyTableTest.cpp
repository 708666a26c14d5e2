#include "shell/input/KeyTable.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "shell/input/Mouse.h"

namespace {

constexpr uint16_t lshift = Mouse::mod_left_shift, rctrl = Mouse::mod_right_ctrl, lalt = Mouse::mod_left_alt;
constexpr uint16_t caps = Mouse::mod_caps_lock, num = Mouse::mod_num_lock;

TEST(KeyPressed, ModifierRulesAndTranslation) {
    struct Case {
        int scan;
        uint16_t mods;
        int wanted, mask, result;
    } cases[] = {
        // Shift must be up unless the mask allows or asks for it.
        {0x10, lshift, 0, 0x8000, 0},
        {0x10, lshift, 0, 0x8200, 'Q'},
        {0x10, lshift | caps, 0, 0x8200, 'q'},
        {0x10, caps, 0, 0x8000, 'Q'},
        {0x10, lshift, 0, 0x8002, 'Q'},
        {0x10, 0, 0, 0x8002, 0},
        {0x10, 0, 0, 0, 'q'},
        {0x10, lshift, 0, 0x0200, 'q'},  // untranslated: the plain column
        // Wanted characters and the columns that may also match.
        {0x1E, 0, 'A', 0x100, 'a'},
        {0x1E, 0, 'A', 0, 0},
        {0x1E, 0, 'A', 0x2000, 'a'},
        {0x1E, 0, 'a', 0, 'a'},
        {0x03, 0, '@', 0x200, '2'},
        {0x03, lshift, '@', 0x8200, '@'},
        {0x03, caps, '2', 0x8000, '2'},  // Caps Lock leaves digits alone
        // Ctrl and Alt.
        {0x1F, rctrl, 0, 0xE200, 0},
        {0x1F, rctrl, 's', 0x04, 's'},
        {0x1F, rctrl, 's', 0x400, 's'},
        {0x1F, lalt, 0, 0xE208, 's'},
        {0x1F, lalt | lshift, 0, 0xE208, 'S'},
        {0x1F, 0, 0, 0xE208, 0},
        // Keypad keys need the keypad bit or the keypad-free bit.
        {0x48, 0, 0, 0, 0},
        {0x48, 0, 0, 0x10, '8'},
        {0x48, 0, 0, 0x4000, '8'},
        {0x1E, 0, 0, 0x10, 0},
        {0x9C, 0, 13, 0x4000, 13},
        {0x1C, 0, 13, 0x10, 0},
        // Codes outside the table.
        {0x00, 0, 0, 0xE200, 0},
        {0x56, 0, 0, 0xE200, 0},
        {0x11E, 0, 0, 0xE200, 0},  // not a scan code: no alias of 0x1E
        {-1, 0, 0, 0xE200, 0},
        {0x3B, 0, 0x3B00, 0, 0x3B00},
        {0xC8, 0, 0, 0, 0x4800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mouse::key_pressed(c.scan, c.mods, c.wanted, c.mask), c.result)
            << std::hex << "scan " << c.scan << " mods " << c.mods << " mask " << c.mask;
}

TEST(KeyPressed, ByName) {
    struct Case {
        int scan;
        uint16_t mods;
        const char* text;
        int mask, result;
    } cases[] = {
        {0x47, num, "7", 0x4000, '7'},
        {0x47, 0, "HOME", 0x4000, 1},
        {0x47, num, "HOME", 0x4000, 0},
        {0x47, 0, "HOME", 0, 0},  // a keypad key without a keypad bit
        {0xC7, 0, "HOME", 0, 1},
        {0xC7, num, "HOME", 0, 1},
        {0xC7, 0, "home", 0, 0},  // case-sensitive
        {0x3B, 0, "F1", 0, 1},
        {0x3B, lshift, "F1", 0, 0},
        {0x3B, lshift, "F1", 0x2, 1},
        {0x44, 0, "F10", 0, 1},
        {0x58, rctrl, "F12", 0x4, 1},
        {0x1E, 0, "A", 0x100, 'a'},
        {0x1E, 0, "AA", 0, 0},  // no name
        {0x1E, 0, "", 0, 0},
        {0xDD, 0, "APP MENU", 0, 1},
        {0x13B, 0, "F1", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mouse::key_pressed_named(c.scan, c.mods, c.text, c.mask), c.result)
            << std::hex << "scan " << c.scan << " \"" << c.text << "\" mask " << c.mask;
}

TEST(KeyTable, NamesOfEveryNamedKey) {
    struct Case {
        int scan;
        const char* name;
        const char* numlock_name;
    } cases[] = {
        {0x47, "HOME", "7"},
        {0x48, "UP", "8"},
        {0x49, "PAGE UP", "9"},
        {0x4B, "LEFT", "4"},
        {0x4C, "CENTER", "5"},
        {0x4D, "RIGHT", "6"},
        {0x4F, "END", "1"},
        {0x50, "DOWN", "2"},
        {0x51, "PAGE DOWN", "3"},
        {0x52, "INSERT", "0"},
        {0x53, "DELETE", "."},
        {0xC7, "HOME", nullptr},
        {0xC8, "UP", nullptr},
        {0xC9, "PAGE UP", nullptr},
        {0xCB, "LEFT", nullptr},
        {0xCD, "RIGHT", nullptr},
        {0xCF, "END", nullptr},
        {0xD0, "DOWN", nullptr},
        {0xD1, "PAGE DOWN", nullptr},
        {0xD2, "INSERT", nullptr},
        {0xD3, "DELETE", nullptr},
        {0xDB, "LEFT WINDOW", nullptr},
        {0xDC, "RIGHT WINDOW", nullptr},
        {0xDD, "APP MENU", nullptr},
        {0x3B, "F1", nullptr},
        {0x44, "F10", nullptr},
        {0x57, "F11", nullptr},
        {0x58, "F12", nullptr},
    };
    int named = 0;
    for (int s = 0; s < 256; ++s) named += key_name(s) != nullptr;
    EXPECT_EQ(named, int(std::size(cases)) + 8);  // F2 to F9 are not listed above
    for (const Case& c : cases) {
        const KeyName* n = key_name(c.scan);
        ASSERT_NE(n, nullptr) << std::hex << c.scan;
        EXPECT_STREQ(n->name, c.name);
        EXPECT_EQ(n->keypad, c.numlock_name != nullptr);
        if (c.numlock_name) {
            EXPECT_STREQ(n->numlock_name, c.numlock_name);
        }
    }
}

// Every key the tables name has an SDL key that reports it, except the three
// keys that only Japanese PC-98 layouts have.
TEST(KeyTable, EveryNamedKeyIsReachableFromSdl) {
    bool reachable[256] = {};
    for (int sdl = 0; sdl < SDL_NUM_SCANCODES; ++sdl) reachable[plat::scan_code_of(sdl)] = true;
    for (int s = 1; s < 256; ++s) {
        if (s == 0x91 || s == 0x92 || s == 0x93) continue;
        if (key_entry(s).plain || key_name(s)) {
            EXPECT_TRUE(reachable[s]) << std::hex << "scan " << s;
        }
    }
    // The keys the input object handles itself.
    for (int s : {0x1D, 0x9D, 0x2A, 0x36, 0x38, 0xB8, 0x3A, 0x45, 0x46, 0xD2})
        EXPECT_TRUE(reachable[s]) << std::hex << "scan " << s;
}

TEST(KeyTable, ShiftedRowOfTheMainKeys) {
    std::string plain, shifted;
    for (int s = 0x02; s <= 0x0D; ++s) {
        plain += char(key_entry(s).plain);
        shifted += char(key_entry(s).shifted);
    }
    EXPECT_EQ(plain, "1234567890-=");
    EXPECT_EQ(shifted, "!@#$%^&*()_+");
    EXPECT_EQ(key_entry(0x29).shifted, '~');
    EXPECT_EQ(key_entry(0x28).shifted, '"');
    EXPECT_EQ(key_entry(0x2B).shifted, '|');
    EXPECT_EQ(key_entry(0x32).caps, 'M');
    EXPECT_TRUE(key_entry(0x37).keypad);
    EXPECT_TRUE(key_entry(0xB5).keypad);
    EXPECT_FALSE(key_entry(0xB3).keypad);
}

}  // namespace
