// The unit morph script parser and the INTRO merge on any bytes: the input
// up to its first '#' is one script, the rest the other. Every key keeps at
// most 25 targets with weights of 0 to 100 and a 20-character name, a list
// at most 200 keys in time order, and each merged line reads back as a key.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DataFuzz.h"
#include "unit/IntroTool.h"
#include "unit/MorphKey.h"

namespace {

void check_key(const MorphKey& k) {
    if (k.target_count < 0 || k.target_count > MorphKey::max_targets) std::abort();
    for (int i = 0; i < k.target_count; ++i) {
        const MorphKey::Target& t = k.targets[i];
        if (!(t.weight >= 0 && t.weight <= 100)) std::abort();
        if (std::strlen(t.name) > size_t(MorphKey::name_chars)) std::abort();
        if (t.kind != MorphKey::kind_plain && t.kind != MorphKey::kind_ex) std::abort();
    }
}

void check_list(const IntroKeyList& list) {
    const auto& keys = list.get_keys();
    if (keys.size() > size_t(IntroKeyList::max_keys)) std::abort();
    for (size_t i = 0; i < keys.size(); ++i) {
        check_key(keys[i]);
        if (i && !(keys[i - 1].time < keys[i].time)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        const uint8_t* split = size ? static_cast<const uint8_t*>(std::memchr(data, '#', size)) : nullptr;
        const size_t first = split ? size_t(split - data) : size;
        for (const MorphKey& k : parse_morph_script(data, size)) check_key(k);
        const IntroKeyList a = read_intro_keys(data, first, "first");
        const IntroKeyList b =
            read_intro_keys(split ? split + 1 : data + size, split ? size - first - 1 : 0, "second");
        check_list(a);
        check_list(b);
        const IntroKeyList merged = merge_intro_keys(a, b);
        check_list(merged);
        for (const MorphKey& k : merged.get_keys()) {
            // A written line is one line, and reads back unless its key has
            // a target the merge left at 0.
            const std::string line = k.format_line();
            if (line.find('\n') != line.size() - 1) std::abort();
            MorphKey back;
            back.parse(line.c_str());
            check_key(back);
        }
        UnitMorphEntry e;
        uint8_t block[UnitMorphEntry::block_size];
        if (!merged.get_keys().empty()) e.key = merged.get_keys().front();
        e.pack(block);
        e.unpack(block);
        check_key(e.key);
    } catch (const FatalReport&) {
    }
    return 0;
}
