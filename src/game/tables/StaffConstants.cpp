#include "game/tables/StaffConstants.h"

#include "game/tables/GamePlayValue.h"

using game_play_value::integer;
using game_play_value::real;

float staff_resign_chance;
float staff_resign_morale;
int8_t staff_start_morale;
int8_t staff_start_morale_off;
float staff_morale_rate_low;
float staff_morale_rate_high;
int8_t staff_cook_t1, staff_cook_t2;
int8_t staff_staff_s1, staff_staff_s2;
int8_t staff_work_time, staff_work_coef;
float staff_salary_rise_coef;
float staff_salary_cut_coef;
int8_t staff_chef_cook_coef;
int8_t staff_promo_base, staff_promo_coef;
int8_t staff_satisfy_low, staff_satisfy_high;
float staff_satisfy_coef;
float staff_experience_coef;
int16_t staff_complaint_low, staff_complaint_high;
float staff_complaint_coef;
int8_t staff_occupancy_low, staff_occupancy_high;
float staff_occupancy_coef;
int16_t staff_skill_morale;
float staff_skill_morale_div;
float staff_morale_interval;
float staff_morale_fall_speed;
float staff_morale_rise_speed;
float staff_peak_morale;
float staff_morale_bonus_max;
float staff_morale_bonus_rate;

const char* const porter_keys[porter_value_count] = {"WD_LC_MP", "WD_LC_MF", "WD_LC_MT", "WD_LC_HP",
                                                     "WD_LC_HF", "WD_LC_HT", "WD_DC_MP", "WD_DC_MF",
                                                     "WD_DC_MT", "WD_DC_HP", "WD_DC_HF", "WD_DC_HT"};
float porter_values[porter_value_count];

float server_ddcp, server_ddcf, server_ddct;

int16_t candidates_chef;
int16_t candidates_captain;
int16_t candidates_waiter;
int16_t candidates_porter;
int16_t candidates_receptionist;
float candidate_listed_minutes;
float candidate_refresh_minutes;

float chef_skill_count_weight;
float chef_skill_level_weight;

namespace {

int8_t small(const char* key) {
    return int8_t(integer("STAFFATT", key));
}

float staff_real(const char* key) {
    return real("STAFFATT", key);
}

// A real value cut toward zero.
int8_t truncated(const char* key) {
    const float v = staff_real(key);
    return int8_t(v >= -2147483648.0f && v < 2147483648.0f ? int32_t(v) : 0);
}

void load_morale() {
    staff_resign_chance = staff_real("TRESIGNC");
    staff_resign_morale = staff_real("RESMORAL");
    staff_start_morale = truncated("TMORALE");
    staff_start_morale_off = truncated("TMORALEO");
    staff_morale_rate_low = staff_real("TMORLOLI");
    staff_morale_rate_high = staff_real("TMORUPLI");
    staff_cook_t1 = small("TMCOOKT1");
    staff_cook_t2 = small("TMCOOKT2");
    staff_staff_s1 = small("TMSTAFS1");
    staff_staff_s2 = small("TMSTAFS2");
    staff_work_time = small("TMLWORKT");
    staff_work_coef = small("TMLWORKC");
    staff_salary_rise_coef = staff_real("TMSALAIC");
    staff_salary_cut_coef = staff_real("TMSALADC");
    staff_chef_cook_coef = small("TMWCOOKC");
    staff_promo_base = small("TMPROMBC");
    staff_promo_coef = small("TMPROMOC");
    staff_satisfy_low = small("TMSATLV");
    staff_satisfy_high = small("TMSATLV2");
    staff_satisfy_coef = staff_real("TMSATIC");
    staff_experience_coef = staff_real("TMIEXPC");
    staff_complaint_low = int16_t(integer("STAFFATT", "TMCOMPCC"));
    staff_complaint_high = int16_t(integer("STAFFATT", "TMCOMPC2"));
    staff_complaint_coef = staff_real("TMCOMPDC");
    staff_occupancy_low = small("TMOCCPRT");
    staff_occupancy_high = small("TMOCCPR2");
    staff_occupancy_coef = staff_real("TMOCCPRD");
    staff_skill_morale = int16_t(integer("STAFFATT", "SKIMORCO"));
    staff_skill_morale_div = staff_real("SKIMODIV");
    staff_morale_interval = staff_real("USPRMOIN");
    staff_morale_fall_speed = staff_real("MORALESP");
    staff_morale_rise_speed = staff_real("MORALEIN");
    staff_peak_morale = staff_real("PEAKHEFM");
    staff_morale_bonus_max = staff_real("MMORAPRO");
    staff_morale_bonus_rate = staff_real("MORAPROR");
}

void load_work_and_hiring() {
    for (int i = 0; i < porter_value_count; ++i) porter_values[i] = real("UPORTER", porter_keys[i]);
    server_ddcp = real("USERVER", "DDCP");
    server_ddcf = real("USERVER", "DDCF");
    server_ddct = real("USERVER", "DDCT");
    candidates_chef = int16_t(integer("STAFFRES", "DECHEF"));
    candidates_captain = int16_t(integer("STAFFRES", "DECAPT"));
    candidates_waiter = int16_t(integer("STAFFRES", "DESERV"));
    candidates_porter = int16_t(integer("STAFFRES", "DEKITP"));
    candidates_receptionist = int16_t(integer("STAFFRES", "DERECE"));
    candidate_listed_minutes = real("STAFFRES", "STAFRAIN");
    candidate_refresh_minutes = real("STAFFRES", "STAFPOIN");
    chef_skill_count_weight = real("CHEFSKIL", "CATSFCC");
    chef_skill_level_weight = real("CHEFSKIL", "CATSASC");
}

}  // namespace

void load_staff_constants() {
    load_morale();
    load_work_and_hiring();
}
