// The unit and staff constants against a parameter table in which every key
// has a value of its own.
#include "game/tables/StaffConstants.h"
#include "game/tables/UnitConstants.h"

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class Kind { real, i8, i16, i32, yes };

struct Key {
    std::string category;
    std::string key;
    Kind kind;
    void* global;
};

void add(std::vector<Key>& keys, const char* category,
         std::initializer_list<std::pair<const char*, void*>> list, Kind kind) {
    for (const auto& [key, global] : list) keys.push_back({category, key, kind, global});
}

// Every key of the unit loader, in its reading order.
std::vector<Key> unit_keys() {
    std::vector<Key> k;
    const Kind r = Kind::real, s = Kind::i16;
    add(k, "UNIT",
        {{"UCEMTR", &unit_ucemtr},
         {"UCEMDR", &unit_ucemdr},
         {"UCBTER", &unit_ucbter},
         {"MINQ/P", &min_quality_per_price},
         {"MINQ/PB", &min_quality_per_price_beverage}},
        r);
    add(k, "UNIT",
        {{"QERAND1", &quality_rand_range},
         {"QERAND2", &quality_rand_offset},
         {"!sitTalk", &chance_sit_talk},
         {"!drink", &chance_drink},
         {"!ateMuch", &chance_ate_much},
         {"!toastLa", &chance_toast},
         {"!wftlc", &chance_wftlc},
         {"!ldlFc", &chance_ldlfc}},
        s);
    add(k, "UNIT", {{"!atmRc", &seated_action_limit}}, Kind::i8);
    add(k, "UNIT", {{"!wftltl", &wftlc_wait_minutes}}, r);
    add(k, "UNIT", {{"!st-part", &search_talk_partner}, {"!st-toas", &search_toast_partner}}, Kind::yes);
    add(k, "UNIT",
        {{"!wotltl1", &wait_order_limit_1},
         {"!wotltl2", &wait_order_limit_2},
         {"!wptltl1", &wait_later_limit_1},
         {"!wptltl2", &wait_later_limit_2}},
        r);
    add(k, "UCUSTOM", {{"OFFESCID", &offer_escape_id}}, s);
    for (int i = 0; i < course_count; ++i) add(k, "RECIPMAX", {{course_keys[i], &recipe_max[i]}}, s);
    for (int i = 0; i < course_count; ++i) add(k, "RECIPMIN", {{course_keys[i], &recipe_min[i]}}, s);
    add(k, "SSTEAK", {{"NSTEAK", &steak_need_steak}}, s);
    add(k, "SFRENCH", {{"FDRATING", &french_need_rating}, {"NQUALIFY", &french_need_qualify}}, s);
    add(k, "SMUSIC",
        {{"NAMERICA", &music_need_american},
         {"NFRENCH", &music_need_french},
         {"NITALIAN", &music_need_italian}},
        s);
    add(k, "SSEAFOOD", {{"NSEAFOOD", &seafood_need_seafood}}, s);
    add(k, "SITALIAN", {{"NPASTA", &italian_need_pasta}}, s);
    add(k, "NOISE",
        {{"UNITSQUA", &noise_unit_square},
         {"CUSTOMER", &noise_customer},
         {"EFFCUSDI", &noise_eff_cus_di},
         {"PARTITIO", &noise_partition},
         {"BASENOIS", &noise_base}},
        r);
    add(k, "NOISE", {{"EFFPATDI", &noise_eff_pat_di}}, Kind::i32);
    add(k, "LIGHT",
        {{"AREALIT", &light_area}, {"MAXRADIU", &light_max_radius}, {"MAXINTEN", &light_max_intensity}}, r);
    const char* local[] = {"LPRE", "LUPRE", "LUPP", "LUMID", "LMID", "LLMID", "LLOW"};
    for (int c = 0; c < 7; ++c)
        for (int d = 0; d < 6; ++d)
            k.push_back({"UCUSTOM", local[c] + std::to_string(d + 1), s, &local_class_values[c][d]});
    const char* tourist[] = {"TPRE", "TUPP", "TMID", "TLOW"};
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 6; ++d)
            k.push_back({"UCUSTOM", tourist[c] + std::to_string(d + 1), s, &tourist_class_values[c][d]});
    add(k, "UNITMDL",
        {{"CHHB", &chef_head_body},
         {"CHRHB", &chef_right_head_body},
         {"CHLHB", &chef_left_head_body},
         {"CUHB", &cust_head_body},
         {"CURHB", &cust_right_head_body},
         {"CULHB", &cust_left_head_body}},
        s);
    add(k, "COOKMETH", {{"PREPARET", &cook_prepare_time}}, r);
    add(k, "UNIT", {{"WALKMULT", &walk_mult}, {"WALKRMUL", &walk_run_mult}}, r);
    add(k, "UCUSTOM",
        {{"FARECIQM", &fare_weight_quality},
         {"FARECIOR", &fare_weight_order},
         {"FARECIEA", &fare_weight_eat},
         {"FAREPRIC", &fare_weight_price},
         {"POPRANBC", &pop_rank_base},
         {"POPRANCO", &pop_rank_company},
         {"POPRANCB", &pop_rank_cb},
         {"POPRANCH", &pop_rank_chef},
         {"DISMFQMU", &discount_mult},
         {"FORADIMU", &fora_dist_mult}},
        r);
    // The chance table's size comes first; the fixture gives 3 and 5.
    add(k, "UNITMDL", {{"CMSTYC", &model_chance_row_count}, {"CMBLC", &model_chance_column_count}}, s);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 5; ++column)
            k.push_back({"UNITMDL", "CMGP" + std::to_string(row) + std::to_string(column), s,
                         &model_chance[row - 1][column - 1]});
    return k;
}

std::vector<Key> staff_keys() {
    std::vector<Key> k;
    const Kind r = Kind::real, b = Kind::i8, s = Kind::i16;
    const char* a = "STAFFATT";
    add(k, a, {{"TRESIGNC", &staff_resign_chance}, {"RESMORAL", &staff_resign_morale}}, r);
    add(k, a, {{"TMORALE", &staff_start_morale}, {"TMORALEO", &staff_start_morale_off}}, b);
    add(k, a, {{"TMORLOLI", &staff_morale_rate_low}, {"TMORUPLI", &staff_morale_rate_high}}, r);
    add(k, a,
        {{"TMCOOKT1", &staff_cook_t1},
         {"TMCOOKT2", &staff_cook_t2},
         {"TMSTAFS1", &staff_staff_s1},
         {"TMSTAFS2", &staff_staff_s2},
         {"TMLWORKT", &staff_work_time},
         {"TMLWORKC", &staff_work_coef}},
        b);
    add(k, a, {{"TMSALAIC", &staff_salary_rise_coef}, {"TMSALADC", &staff_salary_cut_coef}}, r);
    add(k, a,
        {{"TMWCOOKC", &staff_chef_cook_coef},
         {"TMPROMBC", &staff_promo_base},
         {"TMPROMOC", &staff_promo_coef}},
        b);
    add(k, a, {{"TMSATLV", &staff_satisfy_low}, {"TMSATLV2", &staff_satisfy_high}}, b);
    add(k, a, {{"TMSATIC", &staff_satisfy_coef}, {"TMIEXPC", &staff_experience_coef}}, r);
    add(k, a, {{"TMCOMPCC", &staff_complaint_low}, {"TMCOMPC2", &staff_complaint_high}}, s);
    add(k, a, {{"TMCOMPDC", &staff_complaint_coef}}, r);
    add(k, a, {{"TMOCCPRT", &staff_occupancy_low}, {"TMOCCPR2", &staff_occupancy_high}}, b);
    add(k, a, {{"TMOCCPRD", &staff_occupancy_coef}}, r);
    add(k, a, {{"SKIMORCO", &staff_skill_morale}}, s);
    add(k, a,
        {{"SKIMODIV", &staff_skill_morale_div},
         {"USPRMOIN", &staff_morale_interval},
         {"MORALESP", &staff_morale_fall_speed},
         {"MORALEIN", &staff_morale_rise_speed},
         {"PEAKHEFM", &staff_peak_morale},
         {"MMORAPRO", &staff_morale_bonus_max},
         {"MORAPROR", &staff_morale_bonus_rate}},
        r);
    const char* porter[] = {"WD_LC_MP", "WD_LC_MF", "WD_LC_MT", "WD_LC_HP", "WD_LC_HF", "WD_LC_HT",
                            "WD_DC_MP", "WD_DC_MF", "WD_DC_MT", "WD_DC_HP", "WD_DC_HF", "WD_DC_HT"};
    for (int i = 0; i < 12; ++i) k.push_back({"UPORTER", porter[i], r, &porter_values[i]});
    add(k, "USERVER", {{"DDCP", &server_ddcp}, {"DDCF", &server_ddcf}, {"DDCT", &server_ddct}}, r);
    add(k, "STAFFRES",
        {{"DECHEF", &candidates_chef},
         {"DECAPT", &candidates_captain},
         {"DESERV", &candidates_waiter},
         {"DEKITP", &candidates_porter},
         {"DERECE", &candidates_receptionist}},
        s);
    add(k, "STAFFRES", {{"STAFRAIN", &candidate_listed_minutes}, {"STAFPOIN", &candidate_refresh_minutes}},
        r);
    add(k, "CHEFSKIL", {{"CATSFCC", &chef_skill_count_weight}, {"CATSASC", &chef_skill_level_weight}}, r);
    return k;
}

// Key i's value: i + 1 for integers (i + 1.25 for reals), so that no two
// keys share one; yes-or-no keys alternate. The chance table is 3 x 5.
std::string value_of(const Key& k, int i) {
    if (k.key == "CMSTYC") return "3";
    if (k.key == "CMBLC") return "5";
    if (k.kind == Kind::yes) return i % 2 ? "yes" : "No";
    if (k.kind == Kind::real) return std::to_string(i + 1) + ".25";
    return std::to_string(i + 1);
}

double stored(const Key& k) {
    switch (k.kind) {
        case Kind::real:
            return *static_cast<float*>(k.global);
        case Kind::i8:
            return *static_cast<int8_t*>(k.global);
        case Kind::i16:
            return *static_cast<int16_t*>(k.global);
        case Kind::i32:
            return *static_cast<int32_t*>(k.global);
        case Kind::yes:
            return *static_cast<uint8_t*>(k.global);
    }
    return 0;
}

double expected(const Key& k, int i) {
    const std::string v = value_of(k, i);
    if (k.kind == Kind::yes) return v[0] == 'y' ? 1 : 0;
    if (k.kind == Kind::real) return i + 1.25;
    return std::stoi(v);
}

// The first `count` keys (all when -1) as parameter text, one category line
// before each key so that a category may come back.
std::string text_of(const std::vector<Key>& keys, int count = -1) {
    std::string t;
    for (int i = 0; i < int(keys.size()) && i != count; ++i)
        t += "{" + keys[i].category + "}\r\n[" + keys[i].key + "]" + value_of(keys[i], i) + "\r\n";
    return t;
}

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

class TuningConstants : public ::testing::Test {
  protected:
    void TearDown() override {
        game_play_res.deinit();
        err.set_exit_hook(nullptr);
    }
    void use(const std::string& text) {
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
    }
    // The text of the fatal report `load` ends with; empty when it ran through.
    static std::string stop_of(void (*load)()) {
        err.set_exit_hook(throw_report);
        try {
            load();
        } catch (const FatalReport& r) {
            return r.text;
        }
        return "";
    }
};

TEST_F(TuningConstants, EveryKeyLandsInItsGlobalWithItsType) {
    for (auto [keys, load] :
         {std::pair{unit_keys(), &load_unit_constants}, {staff_keys(), &load_staff_constants}}) {
        use(text_of(keys));
        load();
        for (int i = 0; i < int(keys.size()); ++i)
            EXPECT_DOUBLE_EQ(stored(keys[i]), expected(keys[i], i)) << keys[i].category << " " << keys[i].key;
    }
}

TEST_F(TuningConstants, KeysAreReadInTheirOrderAndEachOneIsNeeded) {
    for (auto [keys, load] :
         {std::pair{unit_keys(), &load_unit_constants}, {staff_keys(), &load_staff_constants}}) {
        for (int n = 0; n < int(keys.size()); ++n) {
            use(text_of(keys, n));
            const std::string stop = stop_of(load);
            const std::string named = "[" + keys[n].key + "] of category {" + keys[n].category + "}";
            EXPECT_NE(stop.find(named), std::string::npos) << "with the first " << n << " keys: " << stop;
        }
    }
}

TEST_F(TuningConstants, ValueConversions) {
    struct Case {
        const char* key;
        const char* value;
        double expected;
    };
    const Case cases[] = {
        {"TMORALE", "55.9", 55},    // a real value cut
        {"TMORALE", "-12.7", -12},  //
        {"TMORALEO", "1e1", 10},    //
        {"TMCOOKT1", "300", 44},    // an integer cut to 8 bits
        {"TMCOMPCC", "70000", 4464}, {"TRESIGNC", "0.125", 0.125}, {"TRESIGNC", "", 0}, {"TMSATLV", "", 0},
    };
    const std::vector<Key> keys = staff_keys();
    for (const Case& c : cases) {
        std::string text = text_of(keys);
        const std::string line = "[" + std::string(c.key) + "]";
        size_t at = text.find(line);
        size_t end = text.find("\r\n", at);
        text.replace(at, end - at, line + c.value);
        use(text);
        load_staff_constants();
        for (const Key& k : keys) {
            if (k.key == c.key) {
                EXPECT_DOUBLE_EQ(stored(k), c.expected) << c.key << " " << c.value;
            }
        }
    }
}

TEST_F(TuningConstants, YesOrNoTakesTheFirstLetter) {
    const std::pair<const char*, uint8_t> cases[] = {{"Y", 1}, {"y", 1}, {"yes", 1}, {"Yo", 1}, {"N", 0},
                                                     {"", 0},  {"1", 0}, {"no", 0},  {"x", 0}};
    std::vector<Key> keys = unit_keys();
    for (const auto& [value, stored_value] : cases) {
        std::string text = text_of(keys);
        const std::string line = "[!st-part]";
        size_t at = text.find(line);
        text.replace(at, text.find("\r\n", at) - at, line + value);
        use(text);
        load_unit_constants();
        EXPECT_EQ(search_talk_partner, stored_value) << '"' << value << '"';
    }
}

TEST_F(TuningConstants, TheModelChanceTableKeepsToItsThreeByFive) {
    const std::vector<Key> keys = unit_keys();
    struct Case {
        const char* rows;
        const char* columns;
        int kept_rows;
        int kept_columns;
    };
    const Case cases[] = {{"2", "3", 2, 3}, {"4", "9", 3, 5}, {"-1", "5", 0, 5}, {"0", "0", 0, 0}};
    for (const Case& c : cases) {
        std::string text = text_of(keys);
        for (auto [key, value] : {std::pair{"[CMSTYC]", c.rows}, {"[CMBLC]", c.columns}}) {
            size_t at = text.find(key);
            text.replace(at, text.find("\r\n", at) - at, std::string(key) + value);
        }
        // Keys the table cannot hold are there to be read, and must not be.
        text += "{UNITMDL}\r\n[CMGP41]77\r\n[CMGP16]77\r\n";
        use(text);
        model_chance[2][4] = -1;
        load_unit_constants();
        EXPECT_EQ(model_chance_row_count, c.kept_rows);
        EXPECT_EQ(model_chance_column_count, c.kept_columns);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 5; ++column) {
                const bool filled = row < c.kept_rows && column < c.kept_columns;
                const int at = int(keys.size()) - 15 + row * 5 + column;  // the key's place in the fixture
                EXPECT_EQ(model_chance[row][column], filled ? at + 1 : 0) << c.rows << "x" << c.columns;
            }
    }
}

}  // namespace
