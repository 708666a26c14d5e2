// The sections of the game's own state: message scheduler (1.4), game events
// (1.5), messages (2.15), the game object (2.17), awards (2.18), the staff
// table (2.19), rankings (2.20) and tips (2.22). Stored addresses are only
// 0/1 flags here; every count is checked against the bytes left, and a
// section changes the model only once all of it was read (messages and tips
// excepted: they fill their emptied lists record by record).
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageSys.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "platform/system/ByteOrder.h"
#include "save/SaveCodec.h"
#include "save/SaveSections.h"

namespace save_sections {

namespace {

using C = SaveCodec;

// A chunk's length word.
constexpr int64_t word = 2;

uint32_t flag_of(const void* p) {
    return p ? 1u : 0u;
}

int write_chunk(File& f, const uint8_t* bytes, uint32_t n) {
    return f.write(bytes, n);
}

// A script of a saved game names a file under SCRIPT\RPG\ only.
bool is_rpg_script_name(const char* name) {
    if (name[0] == '\\' || name[0] == '/') return false;
    return !std::strchr(name, ':') && !std::strstr(name, "..");
}

}  // namespace

// --- 1.4 message scheduler ---

int save_message_sys(File& f) {
    uint8_t bytes[MessageSys::block_size];
    message_sys.pack(bytes);
    return write_chunk(f, bytes, sizeof bytes);
}

int load_message_sys(File& f) {
    uint8_t bytes[MessageSys::block_size];
    if (!C::read_chunk(f, bytes, sizeof bytes)) return 0;
    message_sys.unpack(bytes);
    return 1;
}

// --- 1.5 game events ---

int save_game_events(File& f) {
    const uint8_t enabled = game_event_sys.is_enabled() ? 1 : 0;
    const int16_t n = int16_t(game_event_sys.get_count());
    if (!C::write_value(f, enabled) || !C::write_value(f, n)) return 0;
    for (int i = 1; i <= n; ++i) {
        const GameEvent* e = game_event_sys.get_event(i);
        const uint8_t stored = e->unit == 0 ? 1 : 0;
        if (!C::write_value(f, stored)) return 0;
        if (!stored) continue;
        uint8_t bytes[game_event_size];
        le::put_u16(bytes, uint16_t(e->message));
        le::put_u16(bytes + 2, uint16_t(e->unit));
        if (!write_chunk(f, bytes, sizeof bytes)) return 0;
    }
    return 1;
}

int load_game_events(File& f) {
    uint8_t enabled = 0;
    int16_t n = 0;
    if (!C::read_value(f, enabled) || !C::read_value(f, n) || n < 0) return 0;
    if (int64_t{n} * (word + 1) > C::bytes_left(f)) return 0;
    std::vector<GameEvent> events;
    for (int i = 1; i <= n; ++i) {
        uint8_t stored = 0;
        if (!C::read_value(f, stored)) return 0;
        if (!stored) continue;
        uint8_t bytes[game_event_size];
        if (!C::read_chunk(f, bytes, sizeof bytes)) return 0;
        events.push_back({le::get_i16(bytes), le::get_i16(bytes + 2)});
    }
    game_event_sys.restore(enabled, events);
    return 1;
}

// --- 2.17 game object ---

static_assert(35 + 4 * Game::goal_history_months == game_script_at);
static_assert(791 + 2 == game_block_size);
static_assert(Game::script_name_size >= game_script_size);

void pack_game(const Game& g, uint8_t out[game_block_size]) {
    std::memset(out, 0, game_block_size);
    out[0] = g.initialised;
    out[1] = g.resources_loaded;
    out[2] = g.interface_loaded;
    out[3] = g.ingame_data;
    out[4] = uint8_t(g.result);
    le::put_u16(out + 5, uint16_t(g.script_value));
    le::put_u32(out + 7, flag_of(g.goal_list));
    out[11] = uint8_t(g.goal_count);
    le::put_u32(out + 12, flag_of(g.goal_list2));
    out[16] = uint8_t(g.goal_count2);
    le::put_u32(out + 17, uint32_t(g.duration));
    le::put_u32(out + 21, uint32_t(g.deadline));
    le::put_u32(out + 25, uint32_t(g.start_date));
    le::put_u16(out + 29, uint16_t(g.difficulty));
    le::put_u16(out + 31, uint16_t(g.scenario));
    le::put_u16(out + 33, uint16_t(g.stage));
    for (int i = 0; i < Game::goal_history_months; ++i)
        le::put_f32(out + 35 + 4 * i, g.goal_score_history[i]);
    // The name field holds a terminated name; a longer one is cut.
    std::memcpy(out + game_script_at, g.script_name, strnlen(g.script_name, game_script_size - 1));
    le::put_u32(out + 776, flag_of(g.script));
    le::put_u32(out + 780, flag_of(g.dialog_texts));
    out[784] = g.reload_script;
    le::put_f32(out + 785, g.bonus_base);
    out[789] = g.busy;
    out[790] = g.saved_cursor_visible;
    le::put_u16(out + 791, uint16_t(g.saved_cursor_shape));
}

int save_game(File& f) {
    uint8_t bytes[game_block_size];
    pack_game(game, bytes);
    if (!write_chunk(f, bytes, sizeof bytes)) return 0;
    const EndCond* lists[2] = {game.goal_list, game.goal_list2};
    const int counts[2] = {game.goal_count, game.goal_count2};
    for (int l = 0; l < 2; ++l) {
        if (!lists[l]) continue;
        const int n = counts[l] > 0 ? counts[l] : 0;
        if (!f.write(lists[l], uint32_t(n * EndCond::record_bytes))) return 0;
    }
    return 1;
}

int load_game(File& f) {
    uint8_t in[game_block_size];
    if (!C::read_chunk(f, in, sizeof in)) return 0;
    // Counts are signed bytes: a negative one, or a list longer than the
    // file, is refused.
    const int counts[2] = {int8_t(in[11]), int8_t(in[16])};
    const bool set[2] = {le::get_u32(in + 7) != 0, le::get_u32(in + 12) != 0};
    std::vector<EndCond> lists[2];
    for (int l = 0; l < 2; ++l) {
        if (!set[l]) continue;
        if (counts[l] < 0) return 0;
        const uint32_t bytes = uint32_t(counts[l] * EndCond::record_bytes);
        if (word + bytes > C::bytes_left(f)) return 0;
        lists[l].resize(size_t(counts[l]));
        for (EndCond& e : lists[l]) e.clear();
        uint8_t none = 0;
        if (!C::read_chunk(f, bytes ? static_cast<void*>(lists[l].data()) : &none, bytes)) return 0;
    }
    const char* name = reinterpret_cast<const char*>(in + game_script_at);
    if (!std::memchr(name, 0, game_script_size)) return 0;

    Game& g = game;
    g.free_goals_and_script();
    g.result = int8_t(in[4]);
    g.script_value = le::get_i16(in + 5);
    EndCond** places[2] = {&g.goal_list, &g.goal_list2};
    for (int l = 0; l < 2; ++l) {
        if (!set[l]) continue;
        // A list of no entries still has its place.
        *places[l] = new EndCond[lists[l].size() + 1];
        std::copy(lists[l].begin(), lists[l].end(), *places[l]);
    }
    g.goal_count = int8_t(counts[0]);
    g.goal_count2 = int8_t(counts[1]);
    g.duration = le::get_i32(in + 17);
    g.deadline = le::get_i32(in + 21);
    g.start_date = le::get_i32(in + 25);
    g.difficulty = le::get_i16(in + 29);
    g.scenario = le::get_i16(in + 31);
    g.stage = le::get_i16(in + 33);
    for (int i = 0; i < Game::goal_history_months; ++i)
        g.goal_score_history[i] = le::get_f32(in + 35 + 4 * i);
    std::memset(g.script_name, 0, sizeof g.script_name);
    if (is_rpg_script_name(name)) {
        std::strcpy(g.script_name, name);
    } else {
        err.msg("The saved game's script \"%.40s\" is no file name of SCRIPT\\RPG; the game runs without it.",
                name);
    }
    // The script is loaded again from its name by the next script step.
    g.script = nullptr;
    g.dialog_texts = nullptr;
    g.reload_script = in[784];
    g.bonus_base = le::get_f32(in + 785);
    return 1;
}

// --- 2.15 messages ---

static_assert(22 + 4 + 2 + 2 == message_size);

int save_messages(File& f) {
    return C::write_records<int16_t>(
        f, message_array.records(), [](int n) { return message_array.is_deleted(n); },
        [&](int n) {
            const GameMessage* m = message_array.get(n);
            uint8_t b[message_size] = {};
            le::put_u16(b, uint16_t(m->id));
            le::put_u32(b + 2, uint32_t(m->state));
            le::put_u16(b + 6, uint16_t(m->message));
            le::put_u16(b + 8, uint16_t(m->occupier));
            le::put_u32(b + 10, m->game_time);
            le::put_u32(b + 14, uint32_t(m->date));
            le::put_u32(b + 18, uint32_t(m->minute));
            le::put_u32(b + 22, flag_of(m->get_text()));
            if (!write_chunk(f, b, sizeof b)) return 0;
            if (!m->get_text()) return 1;
            const int32_t length = int32_t(std::strlen(m->get_text()) + 1);
            return C::write_value(f, length) && f.write(m->get_text(), uint32_t(length)) ? 1 : 0;
        });
}

int load_messages(File& f) {
    return C::read_records<int16_t>(f, message_array.records(), [&](int n) {
        uint8_t b[message_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        std::vector<char> text;
        if (le::get_u32(b + 22)) {
            int32_t length = 0;
            if (!C::read_value(f, length) || length < 1 || length > C::max_text + 1 ||
                word + length > C::bytes_left(f))
                return 0;
            text.assign(size_t(length), 0);
            if (!C::read_chunk(f, text.data(), uint32_t(length))) return 0;
            text.back() = 0;
        }
        const int id = message_array.add_message(le::get_i16(b + 6), text.empty() ? nullptr : text.data(),
                                                 le::get_i16(b + 8));
        if (id != n) return 0;
        GameMessage* m = message_array.get(id);
        m->game_time = le::get_u32(b + 10);
        m->date = le::get_i32(b + 14);
        m->minute = le::get_i32(b + 18);
        return 1;
    });
}

// --- 2.18 awards ---

int save_awards(File& f) {
    const int16_t n = int16_t(award_array.size());
    if (!C::write_value(f, n)) return 0;
    for (int i = 1; i <= n; ++i) {
        const AwardEntry* a = award_array.get(i);
        uint8_t b[award_size];
        le::put_u16(b, uint16_t(a->id));
        le::put_u16(b + 2, uint16_t(a->award));
        le::put_u32(b + 4, uint32_t(a->date));
        if (!write_chunk(f, b, sizeof b)) return 0;
    }
    return 1;
}

int load_awards(File& f) {
    int16_t n = 0;
    if (!C::read_value(f, n) || n < 0 || int64_t{n} * (word + award_size) > C::bytes_left(f)) return 0;
    std::vector<AwardEntry> awards;
    for (int i = 1; i <= n; ++i) {
        uint8_t b[award_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        const AwardEntry a{le::get_i16(b), le::get_i16(b + 2), le::get_i32(b + 4)};
        if (a.id != i) return 0;
        awards.push_back(a);
    }
    award_array.deinit();
    for (const AwardEntry& a : awards) award_array.append(a);
    return 1;
}

// --- 2.19 staff table ---

static_assert(14 + StaffRecord::name_size == 46);
static_assert(61 + 6 * StaffRecord::speciality_slots == 151);
static_assert(156 + 2 == staff_row_size);

void pack_staff_row(const StaffRecord& r, uint8_t out[staff_row_size]) {
    std::memset(out, 0, staff_row_size);
    le::put_u16(out, uint16_t(r.number));
    le::put_u16(out + 2, uint16_t(r.kind));
    le::put_u16(out + 4, uint16_t(r.unit_id));
    le::put_u16(out + 6, uint16_t(r.head));
    le::put_u16(out + 8, uint16_t(r.model));
    le::put_u16(out + 10, uint16_t(r.first_name));
    le::put_u16(out + 12, uint16_t(r.last_name));
    std::memcpy(out + 14, r.name, StaffRecord::name_size);
    out[46] = r.listed;
    out[47] = uint8_t(r.age);
    out[48] = uint8_t(r.gender);
    le::put_u32(out + 49, uint32_t(r.salary));
    le::put_u16(out + 53, uint16_t(r.skill));
    le::put_u16(out + 55, uint16_t(r.special));
    le::put_u16(out + 57, uint16_t(r.reputation));
    le::put_u16(out + 59, uint16_t(r.inst));
    for (int i = 0; i < StaffRecord::speciality_slots; ++i) {
        le::put_u16(out + 61 + 6 * i, uint16_t(r.specialities[i].recipe));
        le::put_f32(out + 63 + 6 * i, r.specialities[i].level);
    }
    le::put_f32(out + 151, r.listing_time);
    out[155] = r.offered;
    le::put_u16(out + 156, uint16_t(r.city));
}

void unpack_staff_row(const uint8_t in[staff_row_size], StaffRecord& r) {
    r.number = le::get_i16(in);
    r.kind = le::get_i16(in + 2);
    r.unit_id = le::get_i16(in + 4);
    r.head = le::get_i16(in + 6);
    r.model = le::get_i16(in + 8);
    r.first_name = le::get_i16(in + 10);
    r.last_name = le::get_i16(in + 12);
    std::memcpy(r.name, in + 14, StaffRecord::name_size);
    r.name[StaffRecord::name_size - 1] = 0;
    r.listed = in[46];
    r.age = int8_t(in[47]);
    r.gender = char(in[48]);
    r.salary = le::get_i32(in + 49);
    r.skill = le::get_i16(in + 53);
    r.special = le::get_i16(in + 55);
    r.reputation = le::get_i16(in + 57);
    r.inst = le::get_i16(in + 59);
    for (int i = 0; i < StaffRecord::speciality_slots; ++i) {
        r.specialities[i].recipe = le::get_i16(in + 61 + 6 * i);
        r.specialities[i].level = le::get_f32(in + 63 + 6 * i);
    }
    r.listing_time = le::get_f32(in + 151);
    r.offered = in[155];
    r.city = le::get_i16(in + 156);
}

void repair_staff_models(StaffRecord& r) {
    const int16_t model_class = r.gender == 'M' ? 5 : 9;
    if (r.model < 0 || r.model > model_res.body_count()) {
        r.model = 1;
        for (int32_t j = 1; j <= model_res.body_count(); ++j) {
            const BodyModel* b = model_res.get_body(j);
            if (b->unit_kind == r.kind && b->model_class == model_class) {
                r.model = int16_t(j);
                break;
            }
        }
    }
    if (r.head < 0 || r.head > model_res.head_count()) {
        r.head = 1;
        for (int32_t j = 1; j <= model_res.head_count(); ++j) {
            const HeadModel* h = model_res.get_head(j);
            if (h->unit_kind == r.kind && h->model_class == model_class) {
                r.head = int16_t(j);
                break;
            }
        }
    }
}

int save_staff(File& f) {
    const int32_t base = staff_res.get_table_count();
    const int32_t rows = staff_res.get_record_count();
    if (!f.put_long(base) || !f.put_long(rows)) return 0;
    for (int32_t r = 1; r <= rows; ++r) {
        const StaffRecord& rec = *staff_res.get_staff_info(r);
        const int32_t from_table = r <= base ? 1 : 0;
        if (!C::write_value(f, from_table)) return 0;
        if (from_table) {
            if (!C::write_value(f, rec.unit_id)) return 0;
            continue;
        }
        uint8_t b[staff_row_size];
        pack_staff_row(rec, b);
        if (!write_chunk(f, b, sizeof b)) return 0;
    }
    return 1;
}

int load_staff(File& f) {
    // The base count stays the loading table's.
    int32_t stored_base = 0, rows = 0;
    if (!C::read_long(f, stored_base) || !C::read_long(f, rows)) return 0;
    const int32_t base = staff_res.get_table_count();
    // Every row takes its flag and at least a unit id.
    if (rows < base || int64_t{rows} * (2 * word + 6) > C::bytes_left(f)) return 0;
    std::vector<int16_t> unit_ids(size_t(base), 0);
    // Whole rows, each with its row number.
    std::vector<std::pair<int32_t, StaffRecord>> whole;
    for (int32_t r = 1; r <= rows; ++r) {
        int32_t from_table = 0;
        if (!C::read_value(f, from_table)) return 0;
        if (from_table) {
            // A row the loading table lacks has no data to go with its id.
            if (r > base || !C::read_value(f, unit_ids[size_t(r - 1)])) return 0;
            continue;
        }
        uint8_t b[staff_row_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        StaffRecord rec{};
        unpack_staff_row(b, rec);
        repair_staff_models(rec);
        whole.emplace_back(r, rec);
    }
    staff_res.set_record_count(rows);
    for (int32_t r = 1; r <= base; ++r) staff_res.get_staff_info(r)->unit_id = unit_ids[size_t(r - 1)];
    for (const auto& [r, rec] : whole) *staff_res.get_staff_info(r) = rec;
    return 1;
}

// --- 2.20 rankings ---

static_assert(11 + 4 == pop_rank_size);

int save_pop_rank(File& f) {
    const PopRank::State s = pop_rank.get_state();
    const std::vector<int16_t>* lists[2] = {&s.chefs, &s.recipes};
    uint8_t b[pop_rank_size] = {};
    le::put_u16(b, uint16_t(s.chefs.size()));
    b[2] = s.chef_unsorted;
    le::put_u16(b + 3, uint16_t(s.recipes.size()));
    le::put_u16(b + 5, uint16_t(s.recipe_unsorted));
    le::put_u32(b + 7, s.chefs.empty() ? 0 : 1);
    le::put_u32(b + 11, s.recipes.empty() ? 0 : 1);
    if (!write_chunk(f, b, sizeof b)) return 0;
    for (const std::vector<int16_t>* l : lists) {
        if (l->empty()) continue;
        std::vector<uint8_t> bytes(l->size() * 2);
        for (size_t i = 0; i < l->size(); ++i) le::put_u16(bytes.data() + 2 * i, uint16_t((*l)[i]));
        const int32_t size = int32_t(bytes.size());
        if (!C::write_value(f, size) || !f.write(bytes.data(), uint32_t(size))) return 0;
    }
    return 1;
}

int load_pop_rank(File& f) {
    uint8_t b[pop_rank_size];
    if (!C::read_chunk(f, b, sizeof b)) return 0;
    PopRank::State s;
    s.chef_unsorted = b[2];
    s.recipe_unsorted = le::get_i16(b + 5);
    const int counts[2] = {le::get_i16(b), le::get_i16(b + 3)};
    const bool set[2] = {le::get_u32(b + 7) != 0, le::get_u32(b + 11) != 0};
    std::vector<int16_t>* lists[2] = {&s.chefs, &s.recipes};
    for (int l = 0; l < 2; ++l) {
        if (counts[l] < 0 || (!set[l] && counts[l] != 0)) return 0;
        if (!set[l]) continue;
        int32_t size = 0;
        if (!C::read_value(f, size) || size != 2 * counts[l] || word + size > C::bytes_left(f)) return 0;
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        if (!C::read_chunk(f, bytes.data(), uint32_t(size))) return 0;
        for (int i = 0; i < counts[l]; ++i) lists[l]->push_back(le::get_i16(bytes.data() + 2 * i));
    }
    // Chef entries are rows of the staff table, read just before.
    for (int16_t row : s.chefs)
        if (row < 1 || row > staff_res.get_record_count()) return 0;
    pop_rank.set_state(std::move(s));
    return 1;
}

// --- 2.22 tips ---

static_assert(5 + 4 == tip_size);

int save_tips(File& f) {
    return C::write_records<int16_t>(
        f, tips_array.records(), [](int n) { return tips_array.is_deleted(n); },
        [&](int n) {
            const OfferedTip* t = tips_array.get_tip(n);
            uint8_t b[tip_size];
            le::put_u16(b, uint16_t(t->id));
            le::put_u16(b + 2, uint16_t(t->tip));
            b[4] = t->read;
            le::put_u32(b + 5, t->time_offered);
            return write_chunk(f, b, sizeof b);
        });
}

int load_tips(File& f) {
    return C::read_records<int16_t>(f, tips_array.records(), [&](int n) {
        uint8_t b[tip_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        const OfferedTip t{le::get_i16(b), le::get_i16(b + 2), b[4], le::get_u32(b + 5)};
        if (t.id != n) return 0;
        return tips_array.add_loaded(t) == n ? 1 : 0;
    });
}

}  // namespace save_sections
