// A unit's morph script: the keys of SCRIPT\UNIT\<name>.txt as timed
// entries that all start together, end one by one (and start again when
// looping), and turn into weights of the body actor's morph of the same
// name.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/model/Actor.h"
#include "engine/model/Morph.h"
#include "engine/model/NameCompare.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "system/Sys.h"
#include "unit/Unit.h"

namespace {

constexpr const char* script_folder = "SCRIPT\\UNIT\\";
constexpr const char* morph_folder = "ANIM\\";
constexpr const char* intro_script = "Intro";

// A missing file is told once per name, not once per person.
bool first_warning(std::set<std::string>& told, const std::string& name) {
    std::string key = name;
    for (char& c : key) c = Misc::upper_char(c);
    return told.insert(key).second;
}

uint32_t morph_now() {
    // 0 marks an entry that is not running.
    return std::max<uint32_t>(1, sys.game_time);
}

// The actor's morph of the name, loaded from ANIM\ on first use; null (one
// warning) when the data has no such morph file.
Morph* morph_of(Actor& actor, const char* morph_name) {
    if (Morph* m = actor.find_morph(morph_name)) return m;
    static std::set<std::string> told;
    const std::string path = std::string(morph_folder) + morph_name + ".MDA";
    if (!ModelHeadBodyRes::is_plain_name(morph_name) || !Misc::file_exists(path.c_str())) {
        if (first_warning(told, morph_name))
            err.msg("The morph %s cannot be read; nobody plays it.", path.c_str());
        return nullptr;
    }
    return actor.add_morph(morph_name, morph_folder, morph_name);
}

}  // namespace

bool Unit::load_morph_script(const char* script_name) {
    static std::set<std::string> told;
    const std::string name = script_name ? script_name : "";
    const std::string path = script_folder + name + ".txt";
    const bool plain =
        ModelHeadBodyRes::is_plain_name(name.c_str()) && name.size() <= size_t(MorphKey::name_chars);
    std::vector<uint8_t> text;
    if (plain && Misc::file_exists(path.c_str())) text = File::read_whole(path.c_str());
    if (!plain || !Misc::file_exists(path.c_str())) {
        if (first_warning(told, name))
            err.msg("The morph script %s cannot be read; nobody plays it.", path.c_str());
        return false;
    }
    for (const MorphKey& key : parse_morph_script(text.data(), text.size()))
        add_morph_entry(name.c_str(), key);
    return true;
}

void Unit::add_morph_entry(const char* script_name, const MorphKey& key) {
    UnitMorphEntry e;
    std::strncpy(e.morph_name, script_name, MorphKey::name_chars);
    e.key = key;
    e.offset_ms = morph_ms(key.time);
    if (!morph_entries.empty()) e.duration_ms = morph_ms(key.time - morph_entries.back().key.time);
    morph_entries.push_back(e);
    morph_count = int16_t(std::min<size_t>(morph_entries.size(), 32767));
}

void Unit::free_morphs() {
    morph_entries.clear();
    morph_entries.shrink_to_fit();
    morph_weights.clear();
    morph_count = 0;
}

void Unit::restart_morphs(bool loop) {
    const uint32_t now = morph_now();
    for (UnitMorphEntry& e : morph_entries) e.started_at = now;
    if (loop)
        control_flags |= flag_morph_loop;
    else
        control_flags &= uint8_t(~flag_morph_loop);
}

void Unit::stop_morphs() {
    for (UnitMorphEntry& e : morph_entries) e.started_at = 0;
    control_flags &= uint8_t(~flag_morph_loop);
}

void Unit::process_morphs() {
    if (morph_entries.empty()) return;
    const uint64_t now = sys.game_time;
    size_t idle = 0;
    for (UnitMorphEntry& e : morph_entries) {
        if (!e.started_at) {
            ++idle;
            continue;
        }
        if (now >= e.begin() && now >= e.end()) e.started_at = 0;
    }
    if ((control_flags & flag_morph_loop) && idle == morph_entries.size()) restart_morphs(true);
}

void Unit::alloc_morph_weights(Actor& actor) {
    size_t n = 0;
    for (int i = 0; i < actor.get_morph_count(); ++i)
        n = std::max(n, size_t(actor.get_morph(i)->get_target_count()));
    morph_weights.assign(std::max(n, morph_weights.size()), 0.0f);
}

bool Unit::fill_morph_weights(Actor& actor, const char* morph_name, const MorphKey& key) {
    const Morph* m = morph_of(actor, morph_name);
    if (!m) return false;
    const int count = m->get_target_count();
    if (morph_weights.size() < size_t(count)) morph_weights.resize(size_t(count));
    std::fill(morph_weights.begin(), morph_weights.end(), 0.0f);
    for (int k = 0; k < key.target_count; ++k)
        for (int t = 1; t <= count; ++t)
            if (compare_names_no_case(m->get_target(t).name, key.targets[k].name) == 0) {
                morph_weights[size_t(t) - 1] = key.targets[k].weight / 100;
                break;
            }
    return true;
}

void Unit::apply_morphs(Actor& actor) {
    if (morph_entries.empty()) return;
    const uint64_t now = sys.game_time;
    const UnitMorphEntry* last_idle = nullptr;
    bool active = false;
    for (size_t i = 0; i < morph_entries.size(); ++i) {
        const UnitMorphEntry& e = morph_entries[i];
        if (!e.started_at || e.end() == now) {
            last_idle = &e;
            continue;
        }
        if (now < e.begin() || now > e.end()) continue;
        active = true;
        if (i > 0 && fill_morph_weights(actor, e.morph_name, morph_entries[i - 1].key))
            actor.set_morph_weights(e.morph_name, morph_weights.data(), int(morph_weights.size()));
        if (fill_morph_weights(actor, e.morph_name, e.key))
            actor.set_morph_weights_timed(e.morph_name, morph_weights.data(), int(morph_weights.size()),
                                          uint32_t(e.begin()), e.duration_ms);
    }
    if (!active && last_idle && fill_morph_weights(actor, last_idle->morph_name, last_idle->key))
        actor.set_morph_weights(last_idle->morph_name, morph_weights.data(), int(morph_weights.size()));
}

// The models whose name begins with "armandH" play the looping "Intro".
void Unit::start_intro_morphs() {
    if (!has_own_model() || look.unique_model > model_res.unique_count()) return;
    const char* model = model_res.get_unique_model(look.unique_model)->model_name;
    const char prefix[] = "ARMANDH";
    for (int i = 0; i < 7; ++i)
        if (Misc::upper_char(model[i]) != prefix[i]) return;
    if (!load_morph_script(intro_script)) return;
    restart_morphs(true);
}

bool Unit::write_morphs(File& file) const {
    uint8_t block[UnitMorphEntry::block_size];
    for (int n = 0; n < std::min<int>(morph_count, int(morph_entries.size())); ++n) {
        morph_entries[size_t(n)].pack(block);
        if (!file.write(block, UnitMorphEntry::block_size)) return false;
    }
    return true;
}

bool Unit::read_morphs(File& file) {
    morph_entries.clear();
    const int32_t left = file.size() - file.tell();
    if (morph_count < 0 || int64_t(morph_count) * UnitMorphEntry::block_size > left) {
        morph_count = 0;
        return false;
    }
    uint8_t block[UnitMorphEntry::block_size];
    for (int n = 0; n < morph_count; ++n) {
        if (!file.read(block, UnitMorphEntry::block_size)) {
            free_morphs();
            return false;
        }
        morph_entries.emplace_back().unpack(block);
    }
    return true;
}
