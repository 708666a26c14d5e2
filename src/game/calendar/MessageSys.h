// The message scheduler: posts the periodic messages and expires old ones
// from the flags the game clock raises, and posts messages to restaurants.
// Templates are filled by the text tables' numbered placeholders.
#pragma once
#include <cstdint>
#include <span>

#include "core/text/TxtRes.h"

class Firm;

class MessageSys {
  public:
    void enable() { enabled = 1; }
    void disable() { enabled = 0; }
    bool is_enabled() const { return enabled != 0; }

    // Posts to the occupier's restaurant; the new message's id, or 0 when a
    // unique definition already holds that text there.
    template <class... A>
    int post_firm_message(int id, int occupier, const A&... args) {
        const TxtArg list[] = {TxtArg(), TxtArg(args)...};
        return post_firm_message_with(id, occupier, std::span<const TxtArg>(list + 1, sizeof...(A)));
    }
    // Posts to every restaurant of every city.
    template <class... A>
    void post_message(int id, const A&... args) {
        const TxtArg list[] = {TxtArg(), TxtArg(args)...};
        post_message_with(id, std::span<const TxtArg>(list + 1, sizeof...(A)));
    }
    int post_firm_message_with(int id, int occupier, std::span<const TxtArg> args);
    void post_message_with(int id, std::span<const TxtArg> args);

    // Kind 1 each new hour, 2 each new month.
    void mark_period(int kind);
    // Kind 1 after each day change, 2 after each month change.
    void mark_expiry(int kind);
    // Once a frame from the city view: expire, then post.
    void process();

    bool is_period_marked(int kind) const { return kind >= 1 && kind <= 3 && post_flags[kind - 1]; }
    bool is_expiry_marked(int kind) const { return kind >= 1 && kind <= 3 && expiry_flags[kind - 1]; }

    // The saved block: enabled, the three posting flags, the three expiry flags.
    static constexpr int block_size = 7;
    void pack(uint8_t out[block_size]) const {
        out[0] = enabled;
        for (int i = 0; i < 3; ++i) out[1 + i] = post_flags[i], out[4 + i] = expiry_flags[i];
    }
    void unpack(const uint8_t in[block_size]) {
        enabled = in[0];
        for (int i = 0; i < 3; ++i) post_flags[i] = in[1 + i], expiry_flags[i] = in[4 + i];
    }

  private:
    void expire();
    void post_periodic();
    void run_rule(int definition, Firm* firm);

    uint8_t enabled = 0;
    uint8_t post_flags[3] = {};
    uint8_t expiry_flags[3] = {};
};

extern MessageSys message_sys;
