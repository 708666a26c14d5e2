// A table of extracted dialogue texts: entries of a number, the source text
// and the text to show, each ended by a line of "~".
#pragma once
#include <cstdint>
#include <string>

struct DlgEntry {
    const char* name;
    int16_t name_length;
    const char* text;
    int16_t text_length;
};

class DlgRes {
  public:
    static constexpr int max_entries = 3000;

    DlgRes() = default;
    ~DlgRes() { free(); }
    DlgRes(const DlgRes&) = delete;
    DlgRes& operator=(const DlgRes&) = delete;

    // Frees a loaded file first; 0 when the file does not exist.
    int load(const char* path);
    void free();
    // The first entry whose source text equals the text ignoring case, 0 for none.
    int16_t find(const char* text) const;
    const DlgEntry* get_entry(int n) const;
    int16_t get_count() const { return count; }
    bool is_loaded() const { return loaded != 0; }

    // The text to show for a source text: the text of its entry, at most
    // 400 characters, or the source text itself when no entry has it.
    std::string look_up(const char* text) const;

    // Fills the entries from the text; what is wrong with a damaged text
    // (a zero byte, a cut inside an entry, more entries than fit), else empty.
    std::string parse(const char* data, int32_t size);

  private:
    uint8_t loaded = 0;
    int16_t count = 0;
    DlgEntry* entries = nullptr;
    char* text = nullptr;
    int32_t size = 0;
};

// The extracted texts of every script, loaded while the game loads.
extern DlgRes dialog_text_res;
