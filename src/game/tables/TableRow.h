// One record of a dBASE table as a data table reads it: columns addressed by
// byte offset and width within the record's characters, converted to texts
// and numbers. A column reaching past the record's end reads the part that is
// there; a column wholly past it reads as blank.
#pragma once
#include <cstdint>

class TableRow {
  public:
    TableRow(const uint8_t* chars, int length)
        : chars(reinterpret_cast<const char*>(chars)), length(length) {}

    // The column without trailing blanks and with every run of blanks between
    // words squeezed to one, in a slot of `slot_size` bytes (terminator
    // included): a text needing the whole slot keeps slot_size - 1 characters.
    void text(char* slot, int slot_size, int offset, int width) const;
    template <int N>
    void text(char (&slot)[N], int offset, int width) const {
        text(slot, N, offset, width);
    }
    // A decimal integer (0 when blank); the caller stores it in its width.
    int32_t integer(int offset, int width) const;
    // A decimal number in the C locale (0 when blank).
    float real(int offset, int width) const;
    // The column's character minus '0'.
    int digit(int offset) const { return letter(offset) - '0'; }
    // 1 for 'Y' or 'y', else 0.
    uint8_t flag(int offset) const;
    // The column's character; a blank past the record's end.
    char letter(int offset) const;
    // The trimmed column looked up with another table's find (text to record
    // number, 0 when absent).
    template <class Find>
    int reference(int offset, int width, Find&& find) const {
        char code[max_reference + 1];
        text(code, sizeof code, offset, width);
        return find(code);
    }

    static constexpr int max_reference = 400;

  private:
    // Characters of the column that lie inside the record.
    int clip(int offset, int width) const;

    const char* chars;
    int length;
};
