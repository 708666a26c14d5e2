// A fixed text of at most 400 characters held in the object itself. Every
// operation keeps it terminated and cuts what does not fit.
#pragma once

class String {
  public:
    static constexpr int max_length = 400;

    String() { clear(); }
    String(const char* text) { construct(text); }
    String(const String& other) { copy(other); }
    String& operator=(const String& other) {
        copy(other);
        return *this;
    }
    String& operator=(const char* text) {
        assign(text);
        return *this;
    }

    void clear() { text[0] = '\0'; }
    void construct(const char* text) { assign(text); }
    void assign(const char* text);
    void copy(const String& other);
    void copy_text(const String& other) { copy(other); }
    void assign_number(int n);

    void append(const char* text);
    void append_text(const char* text) { append(text); }
    void append_number(int n);
    void append_char(char ch);

    // Results in the buffer shared by these operations, valid until the next.
    char* repeat(int count);
    const char* substr(int start, int length);
    const char* upper_copy() const;
    const char* lower_copy() const;

    int find(const char* text) const;
    int length() const;

    char& operator[](int i) { return text[i]; }
    char operator[](int i) const { return text[i]; }
    operator char*() { return text; }
    operator const char*() const { return text; }

    static const char* number_text(int n, int type);

  private:
    char text[max_length + 1];
};
