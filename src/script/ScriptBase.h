// A section script: a text file of lines "[SECTION]value". The file is read
// whole and cut into lines; each line that opens with a bracketed section
// name goes to the subclass with the rest of the line, a line beginning with
// "~" ends the script, and every other line is skipped.
#pragma once

class ScriptBase {
  public:
    // Longest line read at once; a longer one is read in pieces.
    static constexpr int max_line = 265;

    ScriptBase() = default;
    virtual ~ScriptBase() = default;
    ScriptBase(const ScriptBase&) = delete;
    ScriptBase& operator=(const ScriptBase&) = delete;

    // Receives the file name without folder and extension after a load.
    virtual void set_name(const char*) {}
    // One section line: the name between "[" and the line's last "]", the
    // rest after it and the length of that rest.
    virtual void handle_section(const char* section, const char* rest, int length) = 0;

    // Reads the file at the game path whole, parses it and names the script.
    // A file that cannot be opened stops the program with the file class's
    // report; false when it could not be read.
    bool load(const char* path);
    void parse(const char* text, int length);

    // Copies into `line` (at least limit + 1 bytes) up to a NUL, CR or LF
    // or `limit` characters and terminates it; the characters consumed: the
    // copy and its terminator, or just the copy when the limit cut it.
    static int read_line(char* line, const char* text, int limit);
    // Skips blanks, tabs, CR and LF, then copies the token up to the next
    // such character into `token` (cut to token_size - 1 characters and
    // terminated); the position of the character that ended the token, or
    // `length`.
    static int read_token(const char* text, int length, char* token, int token_size);
    // The file name of a path without folder ("\" or "/") and extension,
    // cut to size - 1 characters.
    static void name_of_path(char* name, int size, const char* path);
};
