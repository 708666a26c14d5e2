// The built-in US keyboard: characters and names of the set-1 scan codes.
#pragma once
#include <cstdint>

struct KeyEntry {
    int32_t plain;    // no Shift
    int32_t caps;     // Caps Lock on (differs from plain for letters only)
    int32_t shifted;  // Shift held
    bool keypad;
};

struct KeyName {
    const char* name;          // "HOME", "F1", ...
    const char* numlock_name;  // keypad keys: the name with Num Lock on; else null
    bool keypad;
};

// The entry of a scan code; all zero for a code the table does not list.
const KeyEntry& key_entry(int scan);

// The name of a scan code, or null.
const KeyName* key_name(int scan);
