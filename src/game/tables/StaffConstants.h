// Constants of staff morale and work, kitchen porters, waiters, hiring
// candidates and chefs' category skill, copied once from the game parameter
// table after it is loaded. Each comment names the category and key.
#pragma once
#include <cstdint>

// Reads every key below, in this order; a missing one is fatal.
void load_staff_constants();

// {STAFFATT}
extern float staff_resign_chance;                          // [TRESIGNC] (m + 100) / 100 x this
extern float staff_resign_morale;                          // [RESMORAL] month-end threshold
extern int8_t staff_start_morale;                          // [TMORALE] real value truncated
extern int8_t staff_start_morale_off;                      // [TMORALEO]
extern float staff_morale_rate_low;                        // [TMORLOLI]
extern float staff_morale_rate_high;                       // [TMORUPLI]
extern int8_t staff_cook_t1, staff_cook_t2;                // [TMCOOKT1] [TMCOOKT2], read but unused
extern int8_t staff_staff_s1, staff_staff_s2;              // [TMSTAFS1] [TMSTAFS2]
extern int8_t staff_work_time, staff_work_coef;            // [TMLWORKT] [TMLWORKC]
extern float staff_salary_rise_coef;                       // [TMSALAIC]
extern float staff_salary_cut_coef;                        // [TMSALADC]
extern int8_t staff_chef_cook_coef;                        // [TMWCOOKC]
extern int8_t staff_promo_base, staff_promo_coef;          // [TMPROMBC] [TMPROMOC]
extern int8_t staff_satisfy_low, staff_satisfy_high;       // [TMSATLV] [TMSATLV2]
extern float staff_satisfy_coef;                           // [TMSATIC]
extern float staff_experience_coef;                        // [TMIEXPC]
extern int16_t staff_complaint_low, staff_complaint_high;  // [TMCOMPCC] [TMCOMPC2]
extern float staff_complaint_coef;                         // [TMCOMPDC]
extern int8_t staff_occupancy_low, staff_occupancy_high;   // [TMOCCPRT] [TMOCCPR2]
extern float staff_occupancy_coef;                         // [TMOCCPRD]
extern int16_t staff_skill_morale;                         // [SKIMORCO]
extern float staff_skill_morale_div;                       // [SKIMODIV]
extern float staff_morale_interval;                        // [USPRMOIN] game minutes
extern float staff_morale_fall_speed;                      // [MORALESP] per minute of step
extern float staff_morale_rise_speed;                      // [MORALEIN] per minute of step
extern float staff_peak_morale;                            // [PEAKHEFM]
extern float staff_morale_bonus_max;                       // [MMORAPRO] largest monthly bonus
extern float staff_morale_bonus_rate;                      // [MORAPROR]

// {UPORTER} dish washing of kitchen porters, in the order of `porter_keys`.
constexpr int porter_value_count = 12;
extern const char* const porter_keys[porter_value_count];
extern float porter_values[porter_value_count];

// {USERVER} dish delivery of waiters.
extern float server_ddcp, server_ddcf, server_ddct;  // [DDCP] [DDCF] [DDCT]

// {STAFFRES} wanted hiring candidates per city.
extern int16_t candidates_chef;          // [DECHEF]
extern int16_t candidates_captain;       // [DECAPT]
extern int16_t candidates_waiter;        // [DESERV]
extern int16_t candidates_porter;        // [DEKITP]
extern int16_t candidates_receptionist;  // [DERECE]
extern float candidate_listed_minutes;   // [STAFRAIN]
extern float candidate_refresh_minutes;  // [STAFPOIN]

// {CHEFSKIL} weights of the chef category skill.
extern float chef_skill_count_weight;  // [CATSFCC]
extern float chef_skill_level_weight;  // [CATSASC]
