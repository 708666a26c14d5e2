// A position inside a text of the current code page. A value type that never
// owns the text; every operation goes through the code-page table.
#pragma once
#include <cstdint>

#include "core/text/CodePage.h"

class CharPtr {
  public:
    CharPtr() = default;
    CharPtr(char* text) : p(text) {}
    CharPtr(const char* text) : p(const_cast<char*>(text)) {}

    void clear() { p = nullptr; }
    void copy(CharPtr other) { p = other.p; }
    void set(CharPtr other) { p = other.p; }
    char* get() const { return p; }
    bool is_set() const { return p != nullptr; }

    // The table's operations on the text at this position.
    uint32_t get_char() const { return code_page_table.get_char(p); }
    CharPtr& next() {
        p = code_page_table.next(p);
        return *this;
    }
    CharPtr put_char(uint32_t ch) const { return code_page_table.put_char(p, ch); }
    int32_t length() const { return code_page_table.length(p); }
    int32_t byte_size() const { return code_page_table.byte_size(p); }
    CharPtr copy_text(CharPtr src) const { return code_page_table.copy_text(p, src.p); }
    CharPtr copy_text_chars(CharPtr src, int32_t n) const {
        return code_page_table.copy_text_chars(p, src.p, n);
    }
    CharPtr copy_text_bytes(CharPtr src, int32_t n) const {
        return code_page_table.copy_text_bytes(p, src.p, n);
    }
    CharPtr append_text(CharPtr src) const { return code_page_table.append_text(p, src.p); }
    CharPtr append_text_chars(CharPtr src, int32_t n) const {
        return code_page_table.append_text_chars(p, src.p, n);
    }
    CharPtr append_text_bytes(CharPtr src, int32_t n) const {
        return code_page_table.append_text_bytes(p, src.p, n);
    }
    CharPtr find_char(uint32_t ch) const { return code_page_table.find_char(p, ch); }
    CharPtr find_last_char(uint32_t ch) const { return code_page_table.find_last_char(p, ch); }
    CharPtr find_text(CharPtr text) const { return code_page_table.find_text(p, text.p); }
    int compare(CharPtr text) const { return code_page_table.compare(p, text.p); }
    int compare_chars(CharPtr text, int32_t n) const { return code_page_table.compare_chars(p, text.p, n); }
    int compare_bytes(CharPtr text, int32_t n) const { return code_page_table.compare_bytes(p, text.p, n); }
    int collate(CharPtr text) const { return code_page_table.collate(p, text.p); }
    int collate_chars(CharPtr text, int32_t n) const { return code_page_table.collate_chars(p, text.p, n); }
    int collate_nocase(CharPtr text) const { return code_page_table.collate_nocase(p, text.p); }
    int collate_nocase_chars(CharPtr text, int32_t n) const {
        return code_page_table.collate_nocase_chars(p, text.p, n);
    }
    CharPtr to_lower() const { return code_page_table.to_lower(p); }
    CharPtr to_upper() const { return code_page_table.to_upper(p); }

    // Steps one character and returns the position before the step.
    CharPtr post_next() {
        CharPtr before = *this;
        next();
        return before;
    }
    // n characters further (n of 0 or less: the same position).
    CharPtr advance(int32_t n) const;

    bool equals(CharPtr other) const { return p == other.p; }
    bool is_before(CharPtr other) const { return p < other.p; }
    bool is_after(CharPtr other) const { return p > other.p; }
    bool is_at_or_before(CharPtr other) const;
    bool is_at_or_after(CharPtr other) const;

    // Byte size plus room for the terminator.
    int32_t byte_size_with_end() const { return byte_size() + code_page_table.char_unit_size; }
    // Copies the source with its terminator; returns the copied terminator.
    CharPtr copy_end(CharPtr src) const;
    // Copies begin up to end and terminates; end null copies all of begin.
    CharPtr copy_span(CharPtr begin, CharPtr end) const;
    // The first n bytes of a fixed-width field without its trailing blanks.
    CharPtr copy_field(CharPtr src, int32_t n) const;

    CharPtr find_any(CharPtr set) const;
    CharPtr find_not_any(CharPtr set) const;
    int32_t count_until_any(CharPtr set) const;
    int32_t count_while_any(CharPtr set) const;
    // Tokenizer kept in the position: returns the next token, terminated in
    // place, and moves past the delimiters after it (null at the end).
    CharPtr next_token(CharPtr delimiters);

  private:
    char* p = nullptr;
};
