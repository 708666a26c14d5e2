// The message definitions of table "MESSAGE": per message id its scope,
// priority, posting period, expiry, title and text template (the message
// text table's "MESS" entry of that id).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct MessageDef {
    enum Scope : int16_t { scope_global = 1, scope_firm = 2, scope_unit = 3 };
    enum Priority : int16_t { urgent = 1, normal = 2, minor = 3 };
    // Post period: 1 "HOUR", 2 "MONTH", 3 "SKIP"; expiry: 1 "PERIOD",
    // 2 "MONTH", 3 "SKIP"; 0 for any other word.
    static constexpr uint8_t flag_first = 1;
    static constexpr uint8_t flag_unique = 2;

    bool is_unique() const { return (flags & flag_unique) != 0; }

    int16_t scope = 0;
    int16_t priority = 0;
    int16_t post_period = 0;
    int16_t expiry = 0;
    int16_t unit_kind = 0;
    int16_t id = 0;
    char code[17] = {};
    char title[65] = {};
    const char* text = "";  // the template, owned by the message text table
    uint8_t flags = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

class MessageRes {
  public:
    // Characters of a "MESSAGE" record that the definition reads.
    static constexpr int record_chars = 264;
    // A longer template is fatal.
    static constexpr int max_text = 496;

    void init();
    void deinit();
    void load();
    bool is_loaded() const { return loaded != 0; }

    // Definition n (1-based); n from 1 to the count.
    const MessageDef* get_message(int n) const { return &records[size_t(n) - 1]; }
    int get_count() const { return int(records.size()); }

    // Converts the characters of record n into its definition.
    static void read_record(const char* chars, int n, MessageDef& out);

  private:
    std::vector<MessageDef> records;
    uint8_t loaded = 0;
};

extern MessageRes message_res;
