#include "shell/input/KeyTable.h"

#include <cstring>

#include "shell/input/Mouse.h"

namespace {

struct Table {
    KeyEntry keys[256] = {};
    KeyName names[256] = {};

    constexpr void same(int scan, int32_t c, bool keypad = false) { keys[scan] = {c, c, c, keypad}; }
    constexpr void pair(int scan, int32_t plain, int32_t shifted) {
        keys[scan] = {plain, plain, shifted, false};
    }
    constexpr void letters(int first, const char* row) {
        for (int i = 0; row[i]; ++i) keys[first + i] = {row[i], row[i] - 32, row[i] - 32, false};
    }
    constexpr void pairs(int first, const char* plain, const char* shifted) {
        for (int i = 0; plain[i]; ++i) pair(first + i, plain[i], shifted[i]);
    }
    constexpr void name(int scan, const char* text, const char* numlock = nullptr) {
        names[scan] = {text, numlock, numlock != nullptr};
    }

    constexpr Table() {
        same(0x01, 27);
        pairs(0x02, "1234567890-=", "!@#$%^&*()_+");
        same(0x0E, 8);
        same(0x0F, 9);
        letters(0x10, "qwertyuiop");
        pairs(0x1A, "[]", "{}");
        same(0x1C, 13);
        letters(0x1E, "asdfghjkl");
        pairs(0x27, ";'`", ":\"~");
        pair(0x2B, '\\', '|');
        letters(0x2C, "zxcvbnm");
        pairs(0x33, ",./", "<>?");
        same(0x37, '*', true);
        same(0x39, ' ');
        for (int s = 0x3B; s <= 0x44; ++s) same(s, s * 256);
        same(0x57, 0x5700);
        same(0x58, 0x5800);
        const int pad[] = {0x47, 0x48, 0x49, 0x4B, 0x4C, 0x4D, 0x4F, 0x50, 0x51, 0x52};
        const char* pad_digits = "7894561230";
        for (int i = 0; i < 10; ++i) same(pad[i], pad_digits[i], true);
        same(0x4A, '-', true);
        same(0x4E, '+', true);
        same(0x53, '.', true);
        same(0x8D, '=');
        same(0x91, '@');
        same(0x92, ':');
        same(0x93, '_');
        same(0x9C, 13, true);
        same(0xB3, ',');
        same(0xB5, '/', true);
        const int cursor_keys[] = {0xC7, 0xC8, 0xC9, 0xCB, 0xCD, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3};
        for (int s : cursor_keys) same(s, (s - 0x80) * 256);

        const char* f_names[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
        for (int i = 0; i < 10; ++i) name(0x3B + i, f_names[i]);
        name(0x57, "F11");
        name(0x58, "F12");
        name(0x47, "HOME", "7");
        name(0x48, "UP", "8");
        name(0x49, "PAGE UP", "9");
        name(0x4B, "LEFT", "4");
        name(0x4C, "CENTER", "5");
        name(0x4D, "RIGHT", "6");
        name(0x4F, "END", "1");
        name(0x50, "DOWN", "2");
        name(0x51, "PAGE DOWN", "3");
        name(0x52, "INSERT", "0");
        name(0x53, "DELETE", ".");
        name(0xC7, "HOME");
        name(0xC8, "UP");
        name(0xC9, "PAGE UP");
        name(0xCB, "LEFT");
        name(0xCD, "RIGHT");
        name(0xCF, "END");
        name(0xD0, "DOWN");
        name(0xD1, "PAGE DOWN");
        name(0xD2, "INSERT");
        name(0xD3, "DELETE");
        name(0xDB, "LEFT WINDOW");
        name(0xDC, "RIGHT WINDOW");
        name(0xDD, "APP MENU");
    }
};

constexpr Table table;

// Mask bits of the key tests.
enum : int {
    need_shift = 0x2,
    need_ctrl = 0x4,
    need_alt = 0x8,
    need_keypad = 0x10,
    also_lower_case = 0x100,
    any_shift = 0x200,
    any_ctrl = 0x400,
    any_alt = 0x800,
    also_caps = 0x2000,
    any_keypad = 0x4000,
    translate = 0x8000,
};

bool holds(bool down, int mask, int any_bit, int need_bit) {
    if (mask & any_bit) return true;
    return (mask & need_bit) ? down : !down;
}

bool modifiers_hold(uint16_t mods, int mask, bool keypad) {
    return holds(mods & (Mouse::mod_left_shift | Mouse::mod_right_shift), mask, any_shift, need_shift) &&
           holds(mods & (Mouse::mod_left_ctrl | Mouse::mod_right_ctrl), mask, any_ctrl, need_ctrl) &&
           holds(mods & (Mouse::mod_left_alt | Mouse::mod_right_alt), mask, any_alt, need_alt) &&
           holds(keypad, mask, any_keypad, need_keypad);
}

int32_t lower_case(int32_t c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

}  // namespace

const KeyEntry& key_entry(int scan) {
    return table.keys[scan >= 0 && scan < 256 ? scan : 0];
}

const KeyName* key_name(int scan) {
    if (scan < 0 || scan >= 256) return nullptr;
    const KeyName& n = table.names[scan];
    return n.name ? &n : nullptr;
}

int Mouse::key_pressed(int scan, uint16_t mods, int wanted, int mask) {
    const KeyEntry& k = key_entry(scan);
    if (!modifiers_hold(mods, mask, k.keypad)) return 0;
    bool shift = mods & (mod_left_shift | mod_right_shift);
    int32_t r = k.plain;
    if (mask & translate) {
        if (k.plain != k.caps)
            r = (mods & mod_caps_lock) ? (shift ? k.plain : k.caps) : (shift ? k.shifted : k.plain);
        else
            r = shift ? k.shifted : k.plain;
    }
    if (wanted == 0 || r == wanted) return r;
    if ((mask & any_shift) && k.shifted == wanted) return r;
    if ((mask & also_caps) && k.caps == wanted) return r;
    if ((mask & also_lower_case) && r == lower_case(wanted)) return r;
    return 0;
}

int Mouse::key_pressed_named(int scan, uint16_t mods, const char* text, int mask) {
    if (!text || !text[0]) return 0;
    if (!text[1]) return key_pressed(scan, mods, uint8_t(text[0]), mask);
    const KeyName* n = key_name(scan);
    if (!n) return 0;
    const char* name = (n->keypad && (mods & mod_num_lock)) ? n->numlock_name : n->name;
    if (!modifiers_hold(mods, mask, n->keypad)) return 0;
    return std::strcmp(name, text) == 0 ? 1 : 0;
}
