// The INTRO developer tool, started from the program's command line as
// "ZM INTRO a b": merges two morph scripts into INTRO.TXT, each script's
// targets interpolated at the other's key times.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "unit/MorphKey.h"

void run_intro_tool(int argc, char** argv);

// A list of keys in time order, one key a time (equal times merged), at
// most 200 keys; a key beyond that is dropped with one warning naming the
// list.
class IntroKeyList {
  public:
    static constexpr int max_keys = 200;

    explicit IntroKeyList(const char* list_name) : name(list_name) {}
    // Merges into the key of the same time or inserts before the first
    // later one; false when the key was dropped.
    bool add(const MorphKey& key);
    const std::vector<MorphKey>& get_keys() const { return keys; }
    bool was_cut() const { return warned; }

  private:
    const char* name;
    std::vector<MorphKey> keys;
    bool warned = false;
};

// The script text's used keys as a list.
IntroKeyList read_intro_keys(const uint8_t* data, size_t size, const char* list_name);
// Both lists' keys, each with the other list's targets of the other kind
// interpolated at its time.
IntroKeyList merge_intro_keys(const IntroKeyList& a, const IntroKeyList& b);
