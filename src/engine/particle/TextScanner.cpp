#include "engine/particle/TextScanner.h"

#include <cctype>

namespace {

bool is_punctuation(char c) {
    return c == '(' || c == ')' || c == ',' || c == '"' || c == '{' || c == '}' || c == '/' || c == ':';
}

bool is_space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The word being cut, cut itself at max_word characters.
class WordBuffer {
  public:
    void start(char c) {
        length = 0;
        append(c);
    }
    void append(char c) {
        if (length < TextScanner::max_word) text[length++] = c;
    }
    void clear() { length = 0; }
    const char* get() {
        text[length] = '\0';
        return text;
    }

  private:
    char text[TextScanner::max_word + 1];
    int length = 0;
};

}  // namespace

void TextScanner::scan(const char* text) {
    enum State { between, in_word, in_quote, in_comment } state = between;
    WordBuffer word;
    auto hand_over = [&] {
        add_token(word.get());
        word.clear();
    };
    for (const char* p = text; p && *p; ++p) {
        const char c = *p;
        switch (state) {
            case between:
                if (is_space(c)) {
                    if (c == '\n') add_token("\n");
                    break;
                }
                word.start(c);
                if (c == '/' && p[1] == '/')
                    state = in_comment;
                else
                    state = c == '"' ? in_quote : in_word;
                break;
            case in_word:
                if (is_space(c)) {
                    hand_over();
                    if (c == '\n') add_token("\n");
                    state = between;
                } else if (is_punctuation(c)) {
                    // A word written directly before "//" stays in the buffer
                    // and the comment's line feed drops it.
                    if (c == '/' && p[1] == '/') {
                        state = in_comment;
                        break;
                    }
                    hand_over();
                    word.start(c);
                    if (c == '"') {
                        state = in_quote;
                    } else {
                        hand_over();
                    }
                } else {
                    word.append(c);
                }
                break;
            case in_quote:
                word.append(c);
                if (c == '"') {
                    hand_over();
                    state = between;
                }
                break;
            case in_comment:
                if (c == '\n') {
                    word.clear();
                    add_token("\n");
                    state = between;
                }
                break;
        }
    }
    hand_over();
}
