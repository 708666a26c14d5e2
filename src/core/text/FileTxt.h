// A small text file read whole into memory and handed out by a cursor:
// lines (ended by CR), separated fields, tokens and numbers. The first 0x1A
// byte (one is always appended) ends the text.
#pragma once
#include <cstdint>

#include "core/memory/File.h"

class FileTxt : public File {
  public:
    // Reads the whole file; a missing file is fatal in File::open.
    explicit FileTxt(const char* name);
    // Reads size bytes from another open file at its position.
    FileTxt(File& from, int32_t size);
    ~FileTxt();
    FileTxt(const FileTxt&) = delete;
    FileTxt& operator=(const FileTxt&) = delete;

    int32_t get_size() const { return size; }
    bool is_eof() const { return *cursor == end_marker; }

    char* next_line();
    int get_char(int advance);
    char* read_token(int consume);
    double read_float();
    char* read_field(char* buffer, int32_t n);
    char* find(const char* text);
    int32_t read_text(char* buffer, int32_t buffer_size);

    // The text at the cursor, for readers with their own line rules.
    using Cursor = const char*;
    Cursor get_cursor() const { return cursor; }

    static constexpr char end_marker = 0x1A;
    static constexpr int token_size = 30;

  private:
    void read_from(File& from, int32_t n);
    void skip_separators();
    void skip_line_ends();

    char* cursor = nullptr;
    char* text = nullptr;
    char token[token_size + 1] = {};
    int32_t size = 0;
};
