// The record bodies that the city, company, franchise and place sections
// store: recipe statistics (17 bytes), a chef's recipe experience (6),
// standing supply orders (6), a franchise (13660 and its member list) and a
// cooking contest (310 bytes, its score table and two lists).
#include <cstring>
#include <utility>
#include <vector>

#include "city/RecipeStat.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "firm/CookCont.h"
#include "firm/money/Franchise.h"
#include "firm/money/Group.h"
#include "platform/system/ByteOrder.h"
#include "save/BusinessSections.h"
#include "save/SaveCodec.h"
#include "unit/people/UnitChef.h"

namespace save_sections {

namespace {

using C = SaveCodec;

constexpr int64_t word = 2;
constexpr int member_growth = 10;

}  // namespace

static_assert(RecipeStat::block_size == recipe_stat_size);

int save_recipe_stat(File& f, const RecipeStat& stat) {
    return C::write_block<recipe_stat_size>(f, [&](uint8_t* b) { stat.pack(b); });
}

int load_recipe_stat(File& f, RecipeStat& stat) {
    return C::read_block<recipe_stat_size>(f, [&](const uint8_t* b) { stat.unpack(b); });
}

int save_recipe_experience(File& f, const RecipeExperience& experience) {
    return C::write_block<RecipeExperience::block_size>(f, [&](uint8_t* b) { experience.save_to(b); });
}

int load_recipe_experience(File& f, RecipeExperience& experience) {
    return C::read_block<RecipeExperience::block_size>(f, [&](const uint8_t* b) { experience.load_from(b); });
}

int save_supply_order(File& f, const SupplyOrder& order) {
    return C::write_block<SupplyOrder::size>(f, [&](uint8_t* b) { order.pack(b); });
}

int load_supply_order(File& f, SupplyOrder& order) {
    return C::read_block<SupplyOrder::size>(f, [&](const uint8_t* b) { order.unpack(b); });
}

int save_franchise(File& f, const Franchise& franchise) {
    return f.write(franchise.get_block(), Franchise::block_size) &&
                   C::write_id_dump(f, franchise.get_firm_ids(), member_growth)
               ? 1
               : 0;
}

int load_franchise(File& f, Franchise& franchise) {
    std::vector<uint8_t> b(Franchise::block_size);
    std::vector<int16_t> members;
    if (!C::read_chunk(f, b.data(), Franchise::block_size) || !C::read_id_dump(f, members, member_growth))
        return 0;
    franchise.restore(b.data(), std::move(members));
    return 1;
}

// --- cooking contest ---

int save_cook_cont_scores(File& f, const CookCont& contest) {
    const std::vector<CookCont::Entrant>& rows = contest.get_entrants();
    if (rows.size() > UINT8_MAX) return 0;
    uint8_t head[score_head_size] = {};
    le::put_u32(head, rows.empty() ? 0 : 1);
    head[4] = uint8_t(rows.size());
    if (!f.write(head, sizeof head)) return 0;
    if (rows.empty()) return 1;
    std::vector<uint8_t> entries(rows.size() * score_entry_size);
    for (size_t i = 0; i < rows.size(); ++i) {
        uint8_t* e = &entries[i * score_entry_size];
        if (rows[i].points.size() > UINT8_MAX) return 0;
        e[0] = uint8_t(rows[i].team);
        le::put_u32(e + 1, rows[i].points.empty() ? 0 : 1);
        e[5] = uint8_t(rows[i].points.size());
    }
    if (!f.write(entries.data(), uint32_t(entries.size()))) return 0;
    for (const CookCont::Entrant& row : rows) {
        if (row.points.empty()) continue;
        std::vector<uint8_t> scores(row.points.size() * 4);
        for (size_t i = 0; i < row.points.size(); ++i) le::put_u32(&scores[4 * i], uint32_t(row.points[i]));
        if (!f.write(scores.data(), uint32_t(scores.size()))) return 0;
    }
    return 1;
}

int load_cook_cont_scores(File& f, CookCont& contest) {
    uint8_t head[score_head_size];
    if (!C::read_chunk(f, head, sizeof head)) return 0;
    std::vector<CookCont::Entrant> rows;
    // The stored addresses only say whether entries and scores follow.
    if (le::get_u32(head)) {
        const uint32_t count = head[4];
        if (word + int64_t{count} * score_entry_size > C::bytes_left(f)) return 0;
        std::vector<uint8_t> entries(count * score_entry_size + 1);
        if (!C::read_chunk(f, entries.data(), count * score_entry_size)) return 0;
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* e = &entries[i * score_entry_size];
            CookCont::Entrant row;
            row.team = int8_t(e[0]);
            if (le::get_u32(e + 1)) {
                const uint32_t n = e[5];
                if (word + int64_t{n} * 4 > C::bytes_left(f)) return 0;
                std::vector<uint8_t> scores(n * 4 + 1);
                if (!C::read_chunk(f, scores.data(), n * 4)) return 0;
                for (uint32_t s = 0; s < n; ++s) row.points.push_back(le::get_i32(&scores[4 * s]));
            }
            rows.push_back(std::move(row));
        }
    }
    contest.set_entrants(std::move(rows));
    return 1;
}

int save_cook_cont(File& f, const CookCont& contest) {
    uint8_t b[CookCont::block_size];
    contest.pack(b);
    return f.write(b, sizeof b) && save_cook_cont_scores(f, contest) &&
                   contest.get_competitor_list().array().write(f) &&
                   contest.get_chosen_ingredient_list().array().write(f)
               ? 1
               : 0;
}

int load_cook_cont(File& f, CookCont& contest) {
    uint8_t b[CookCont::block_size];
    if (!C::read_chunk(f, b, sizeof b)) return 0;
    // The definition is dropped: the next use reads the script again.
    contest.unpack(b);
    // The name is confined at once, so a load that fails later leaves no
    // name outside SCRIPT\RPG\ behind; a name inside is kept as saved.
    char path[CookCont::script_name_size + 16] = {};
    const bool confined = rpg_script_path(path, sizeof path, contest.script_name);
    char refused[CookCont::script_name_size] = {};
    if (!confined) std::memcpy(refused, contest.script_name, sizeof refused);
    if (!confined) contest.script_name[0] = 0;
    if (!load_cook_cont_scores(f, contest) || !C::read_dump(f, contest.get_competitor_list().array()) ||
        !C::read_dump(f, contest.get_chosen_ingredient_list().array()))
        return 0;
    if (!confined) {
        err.msg("The saved contest script \"%.60s\" is no file of SCRIPT\\RPG\\; the place holds no contest.",
                refused);
        contest.set_script_name(nullptr);
    }
    return 1;
}

}  // namespace save_sections
