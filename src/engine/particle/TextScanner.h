// The word scanner of the script languages: cuts a text into words and hands
// each one to add_token. Line feeds outside quoted texts come as words of
// their own; quoted texts keep their quotes; "//" starts a comment.
#pragma once

class TextScanner {
  public:
    // A word keeps at most this many characters; the rest is cut.
    static constexpr int max_word = 400;

    virtual ~TextScanner() = default;
    virtual void add_token(const char* text) { (void)text; }

    void scan(const char* text);
};
