// The message definitions of table "MESSAGE": per message id its scope,
// priority, posting period, expiry, title and text template (the message
// text table's "MESS" entry of that id).
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct MessageDef {
    enum Scope : int16_t { scope_global = 1, scope_firm = 2, scope_unit = 3 };
    enum Priority : int16_t { urgent = 1, normal = 2, minor = 3 };
    // Post period: 1 "HOUR", 2 "MONTH", 3 "SKIP"; expiry: 1 "PERIOD",
    // 2 "MONTH", 3 "SKIP"; 0 for any other word.
    static constexpr uint8_t flag_first = 1;
    static constexpr uint8_t flag_unique = 2;

    bool is_unique() const { return (flags & flag_unique) != 0; }

    int16_t scope;
    int16_t priority;
    int16_t post_period;
    int16_t expiry;
    int16_t unit_kind;
    int16_t id;
    char code[17];
    char title[65];
    const char* text;  // the template, owned by the message text table
    uint8_t flags;
    int32_t value1;
    int32_t value2;
};

class MessageRes : public ResTableOf<MessageDef> {
  public:
    // Characters of a "MESSAGE" record that the definition reads.
    static constexpr int record_chars = 264;
    // A longer template is fatal.
    static constexpr int max_text = 496;

    MessageRes() : ResTableOf("message_res") {}
    ~MessageRes() { deinit(); }

    // Definition n, from 1 to the count.
    const MessageDef* get_message(int n) const { return get(n); }
    int get_count() const { return count(); }

    static void read_record(const TableRow& row, MessageDef& out, int32_t n);

  protected:
    void load() override;
};

extern MessageRes message_res;
