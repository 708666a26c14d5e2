#include "unit/IntroTool.h"

#include <cstdio>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"

namespace {

constexpr const char* output_name = "INTRO.TXT";
constexpr const char* temp_name = "INTRO.TMP";

bool has_txt(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = Misc::upper_char(c);
    return upper.find(".TXT") != std::string::npos;
}

// The targets at K's time of the other list's keys of another kind around
// it (B before, A after); none without both, or when one has K's time.
MorphKey interpolate_at(const MorphKey& k, const IntroKeyList& other) {
    MorphKey out;
    out.time = k.time;
    const MorphKey* before = nullptr;
    const MorphKey* after = nullptr;
    for (const MorphKey& o : other.get_keys()) {
        if (o.get_kind() == k.get_kind()) continue;
        if (o.time == k.time) return out;
        if (o.time < k.time) before = &o;
        if (o.time > k.time && !after) after = &o;
    }
    if (!before || !after) return out;
    const float span = after->time - before->time;
    const float r = (k.time - before->time) / span;
    const float r_after = (after->time - k.time) / span;
    for (int i = 0; i < before->target_count; ++i) {
        const MorphKey::Target& t = before->targets[i];
        out.add_target(t.name, (1 - r) * t.weight + r * after->weight_of(t.name));
    }
    for (int i = 0; i < after->target_count; ++i) {
        const MorphKey::Target& t = after->targets[i];
        if (!before->find_target(t.name)) out.add_target(t.name, (1 - r_after) * t.weight);
    }
    return out;
}

void tell_argument_count(int count) {
    char message[Err::text_size];
    std::snprintf(message, sizeof message,
                  "Error: Illegal number of arguments: %d\r\nexpecting 2 arguments only.", count);
    MsgBox::tell(message);
}

void tell_missing(const std::string& name) {
    char message[Err::text_size];
    std::snprintf(message, sizeof message, "Error: File not found: %s\r\n", name.c_str());
    MsgBox::tell(message);
}

}  // namespace

bool IntroKeyList::add(const MorphKey& key) {
    size_t at = 0;
    while (at < keys.size() && keys[at].time < key.time) ++at;
    if (at < keys.size() && keys[at].time == key.time) {
        for (int i = 0; i < key.target_count; ++i)
            keys[at].add_target(key.targets[i].name, key.targets[i].weight);
        return true;
    }
    if (int(keys.size()) >= max_keys) {
        if (!warned) err.msg("%s holds more than %d keys; the later ones are left out.", name, max_keys);
        warned = true;
        return false;
    }
    keys.insert(keys.begin() + long(at), key);
    return true;
}

IntroKeyList read_intro_keys(const uint8_t* data, size_t size, const char* list_name) {
    IntroKeyList list(list_name);
    for (const MorphKey& k : parse_morph_script(data, size)) list.add(k);
    return list;
}

IntroKeyList merge_intro_keys(const IntroKeyList& a, const IntroKeyList& b) {
    IntroKeyList out(output_name);
    for (const IntroKeyList* list : {&a, &b}) {
        const IntroKeyList& other = list == &a ? b : a;
        for (const MorphKey& k : list->get_keys()) {
            MorphKey merged = interpolate_at(k, other);
            for (int i = 0; i < k.target_count; ++i)
                merged.add_target(k.targets[i].name, k.targets[i].weight);
            out.add(merged);
        }
    }
    return out;
}

void run_intro_tool(int argc, char** argv) {
    if (argc != 2) {
        tell_argument_count(argc);
        return;
    }
    std::string names[2];
    for (int i = 0; i < 2; ++i) {
        names[i] = argv[i] ? argv[i] : "";
        if (!has_txt(names[i])) names[i] += ".TXT";
        if (names[i].size() > size_t(File::max_name) || !Misc::file_exists(names[i].c_str())) {
            tell_missing(names[i]);
            return;
        }
    }
    std::vector<IntroKeyList> lists;
    for (const std::string& name : names) {
        const std::vector<uint8_t> text = File::read_whole(name.c_str());
        lists.push_back(read_intro_keys(text.data(), text.size(), name.c_str()));
    }
    const IntroKeyList merged = merge_intro_keys(lists[0], lists[1]);
    // Written beside the old file and renamed over it only when complete.
    {
        File f;
        f.create(temp_name, 1, 0);
        for (const MorphKey& k : merged.get_keys()) k.write_line(f);
        f.close();
    }
    File::replace(temp_name, output_name);
}
