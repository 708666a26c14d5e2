// The code-page string layer: one table of string operations, filled once at
// start-up for the encoding in use, through which all character stepping goes.
//   mode 0: one byte per character (code page 1252 by default)
//   mode 1: the multibyte encoding of a built-in code page (932, 936, 949,
//           950 step double-byte characters by their lead bytes; 1252 is
//           single-byte); never the host's locale
//   mode 2: two bytes per character, first byte high
//   mode 3: double-byte with the lead bytes listed in RESOURCE\CODEPAGE.RES
#pragma once
#include <cstdint>

struct CodePageTable {
    // Size of one character unit in bytes: 2 in mode 2, else 1.
    int32_t char_unit_size = 1;

    uint32_t (*get_char)(const char* p);
    char* (*next)(const char* p);
    char* (*put_char)(char* p, uint32_t ch);
    int32_t (*length)(const char* p);
    int32_t (*byte_size)(const char* p);
    char* (*copy_text)(char* dst, const char* src);
    char* (*copy_text_chars)(char* dst, const char* src, int32_t n);
    char* (*copy_text_bytes)(char* dst, const char* src, int32_t n);
    char* (*append_text)(char* dst, const char* src);
    char* (*append_text_chars)(char* dst, const char* src, int32_t n);
    char* (*append_text_bytes)(char* dst, const char* src, int32_t n);
    char* (*find_char)(const char* p, uint32_t ch);
    char* (*find_last_char)(const char* p, uint32_t ch);
    char* (*find_text)(const char* p, const char* text);
    int (*compare)(const char* a, const char* b);
    int (*compare_chars)(const char* a, const char* b, int32_t n);
    int (*compare_bytes)(const char* a, const char* b, int32_t n);
    int (*collate)(const char* a, const char* b);
    int (*collate_chars)(const char* a, const char* b, int32_t n);
    int (*collate_nocase)(const char* a, const char* b);
    int (*collate_nocase_chars)(const char* a, const char* b, int32_t n);
    uint32_t (*tolower)(uint32_t ch);
    uint32_t (*toupper)(uint32_t ch);
    char* (*to_lower)(char* p);
    char* (*to_upper)(char* p);
};

extern CodePageTable code_page_table;

// Lead-byte flags of mode 3 (all clear until mode 3 is chosen).
extern uint8_t lead_bytes[256];

// An empty text in every mode (a whole terminator of two bytes in mode 2).
extern const char empty_text[4];

// Chooses the mode from the four values of RESOURCE\CODEPAGE.RES and fills
// the table. An accepted locale name (empty: the game's default, 1252) or
// code page gives mode 1; otherwise a warning and the given mode.
void set_code_page(const char* locale, uint32_t page, int mode, const char* lead_list);

// The mode whose operations fill the table (0 to 3), and the code page that
// mode 1 steps by.
int get_code_page_mode();
uint32_t get_code_page_number();

// Reads RESOURCE\CODEPAGE.RES when it exists and calls set_code_page;
// without the file mode 0 stays in force.
void load_code_page_file();

inline uint32_t code_page_tolower(uint32_t ch) {
    return code_page_table.tolower(ch);
}
inline uint32_t code_page_toupper(uint32_t ch) {
    return code_page_table.toupper(ch);
}
