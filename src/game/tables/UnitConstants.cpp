#include "game/tables/UnitConstants.h"

#include <cstdio>
#include <cstring>

#include "game/tables/GamePlayValue.h"

using game_play_value::integer;
using game_play_value::real;
using game_play_value::yes;

float unit_ucemtr, unit_ucemdr, unit_ucbter;
float min_quality_per_price;
float min_quality_per_price_beverage;
int16_t quality_rand_range;
int16_t quality_rand_offset;
int16_t chance_sit_talk;
int16_t chance_drink;
int16_t chance_ate_much;
int16_t chance_toast;
int16_t chance_wftlc;
int16_t chance_ldlfc;
int8_t seated_action_limit;
float wftlc_wait_minutes;
uint8_t search_talk_partner;
uint8_t search_toast_partner;
float wait_order_limit_1, wait_order_limit_2;
float wait_later_limit_1, wait_later_limit_2;
int16_t offer_escape_id;

const char* const course_keys[course_count] = {"BREAKFAS", "APPETIZE", "SOUPS",
                                               "MAIN",     "DESSERTS", "BEVERAGE"};
int16_t recipe_max[course_count];
int16_t recipe_min[course_count];

int16_t steak_need_steak;
int16_t french_need_rating;
int16_t french_need_qualify;
int16_t music_need_american;
int16_t music_need_french;
int16_t music_need_italian;
int16_t seafood_need_seafood;
int16_t italian_need_pasta;

float noise_unit_square;
float noise_customer;
float noise_eff_cus_di;
float noise_partition;
float noise_base;
int32_t noise_eff_pat_di;

float light_area;
float light_max_radius;
float light_max_intensity;

const char* const local_class_prefixes[local_class_count] = {"LPRE", "LUPRE", "LUPP", "LUMID",
                                                             "LMID", "LLMID", "LLOW"};
const char* const tourist_class_prefixes[tourist_class_count] = {"TPRE", "TUPP", "TMID", "TLOW"};
int16_t local_class_values[local_class_count][class_value_count];
int16_t tourist_class_values[tourist_class_count][class_value_count];

int16_t chef_head_body;
int16_t chef_right_head_body;
int16_t chef_left_head_body;
int16_t cust_head_body;
int16_t cust_right_head_body;
int16_t cust_left_head_body;

float cook_prepare_time;
float walk_mult;
float walk_run_mult;

float fare_weight_quality;
float fare_weight_order;
float fare_weight_eat;
float fare_weight_price;
float pop_rank_base;
float pop_rank_company;
float pop_rank_cb;
float pop_rank_chef;
float discount_mult;
float fora_dist_mult;

int16_t model_chance_row_count;
int16_t model_chance_column_count;
int16_t model_chance[model_chance_rows][model_chance_columns];

namespace {

// Six values of one visitor class: keys prefix + "1" to prefix + "6".
void load_class_row(const char* prefix, int16_t (&values)[class_value_count]) {
    for (int i = 0; i < class_value_count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%s%d", prefix, i + 1);
        values[i] = int16_t(integer("UCUSTOM", key));
    }
}

int16_t held_to(int32_t value, int most) {
    return int16_t(value < 0 ? 0 : value > most ? most : value);
}

void load_customer_actions() {
    const char* u = "UNIT";
    unit_ucemtr = real(u, "UCEMTR");
    unit_ucemdr = real(u, "UCEMDR");
    unit_ucbter = real(u, "UCBTER");
    min_quality_per_price = real(u, "MINQ/P");
    min_quality_per_price_beverage = real(u, "MINQ/PB");
    quality_rand_range = int16_t(integer(u, "QERAND1"));
    quality_rand_offset = int16_t(integer(u, "QERAND2"));
    chance_sit_talk = int16_t(integer(u, "!sitTalk"));
    chance_drink = int16_t(integer(u, "!drink"));
    chance_ate_much = int16_t(integer(u, "!ateMuch"));
    chance_toast = int16_t(integer(u, "!toastLa"));
    chance_wftlc = int16_t(integer(u, "!wftlc"));
    chance_ldlfc = int16_t(integer(u, "!ldlFc"));
    seated_action_limit = int8_t(integer(u, "!atmRc"));
    wftlc_wait_minutes = real(u, "!wftltl");
    search_talk_partner = yes(u, "!st-part");
    search_toast_partner = yes(u, "!st-toas");
    wait_order_limit_1 = real(u, "!wotltl1");
    wait_order_limit_2 = real(u, "!wotltl2");
    wait_later_limit_1 = real(u, "!wptltl1");
    wait_later_limit_2 = real(u, "!wptltl2");
    offer_escape_id = int16_t(integer("UCUSTOM", "OFFESCID"));
}

void load_menus_and_kinds() {
    for (int i = 0; i < course_count; ++i) recipe_max[i] = int16_t(integer("RECIPMAX", course_keys[i]));
    for (int i = 0; i < course_count; ++i) recipe_min[i] = int16_t(integer("RECIPMIN", course_keys[i]));
    steak_need_steak = int16_t(integer("SSTEAK", "NSTEAK"));
    french_need_rating = int16_t(integer("SFRENCH", "FDRATING"));
    french_need_qualify = int16_t(integer("SFRENCH", "NQUALIFY"));
    music_need_american = int16_t(integer("SMUSIC", "NAMERICA"));
    music_need_french = int16_t(integer("SMUSIC", "NFRENCH"));
    music_need_italian = int16_t(integer("SMUSIC", "NITALIAN"));
    seafood_need_seafood = int16_t(integer("SSEAFOOD", "NSEAFOOD"));
    italian_need_pasta = int16_t(integer("SITALIAN", "NPASTA"));
}

void load_noise_and_light() {
    noise_unit_square = real("NOISE", "UNITSQUA");
    noise_customer = real("NOISE", "CUSTOMER");
    noise_eff_cus_di = real("NOISE", "EFFCUSDI");
    noise_partition = real("NOISE", "PARTITIO");
    noise_base = real("NOISE", "BASENOIS");
    noise_eff_pat_di = integer("NOISE", "EFFPATDI");
    light_area = real("LIGHT", "AREALIT");
    light_max_radius = real("LIGHT", "MAXRADIU");
    light_max_intensity = real("LIGHT", "MAXINTEN");
}

void load_visitor_classes() {
    std::memset(local_class_values, 0, sizeof local_class_values);
    for (int c = 0; c < local_class_count; ++c)
        load_class_row(local_class_prefixes[c], local_class_values[c]);
    std::memset(tourist_class_values, 0, sizeof tourist_class_values);
    for (int c = 0; c < tourist_class_count; ++c)
        load_class_row(tourist_class_prefixes[c], tourist_class_values[c]);
}

void load_models_and_weights() {
    chef_head_body = int16_t(integer("UNITMDL", "CHHB"));
    chef_right_head_body = int16_t(integer("UNITMDL", "CHRHB"));
    chef_left_head_body = int16_t(integer("UNITMDL", "CHLHB"));
    cust_head_body = int16_t(integer("UNITMDL", "CUHB"));
    cust_right_head_body = int16_t(integer("UNITMDL", "CURHB"));
    cust_left_head_body = int16_t(integer("UNITMDL", "CULHB"));
    cook_prepare_time = real("COOKMETH", "PREPARET");
    walk_mult = real("UNIT", "WALKMULT");
    walk_run_mult = real("UNIT", "WALKRMUL");
    fare_weight_quality = real("UCUSTOM", "FARECIQM");
    fare_weight_order = real("UCUSTOM", "FARECIOR");
    fare_weight_eat = real("UCUSTOM", "FARECIEA");
    fare_weight_price = real("UCUSTOM", "FAREPRIC");
    pop_rank_base = real("UCUSTOM", "POPRANBC");
    pop_rank_company = real("UCUSTOM", "POPRANCO");
    pop_rank_cb = real("UCUSTOM", "POPRANCB");
    pop_rank_chef = real("UCUSTOM", "POPRANCH");
    discount_mult = real("UCUSTOM", "DISMFQMU");
    fora_dist_mult = real("UCUSTOM", "FORADIMU");
}

// The counts are held to the table, so neither this loop nor a reader of
// the counts goes past it.
void load_model_chances() {
    model_chance_row_count = held_to(integer("UNITMDL", "CMSTYC"), model_chance_rows);
    model_chance_column_count = held_to(integer("UNITMDL", "CMBLC"), model_chance_columns);
    std::memset(model_chance, 0, sizeof model_chance);
    for (int row = 1; row <= model_chance_row_count; ++row)
        for (int column = 1; column <= model_chance_column_count; ++column) {
            char key[16];
            std::snprintf(key, sizeof key, "CMGP%d%d", row, column);
            model_chance[row - 1][column - 1] = int16_t(integer("UNITMDL", key));
        }
}

}  // namespace

void load_unit_constants() {
    load_customer_actions();
    load_menus_and_kinds();
    load_noise_and_light();
    load_visitor_classes();
    load_models_and_weights();
    load_model_chances();
}
