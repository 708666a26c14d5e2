// Tuning constants of customers, walkers, menus, restaurant kinds, noise,
// light, model choice, cooking and walking, copied once from the game
// parameter table after it is loaded. Each comment names the category and
// key the value comes from.
#pragma once
#include <cstdint>

// Reads every key below, in this order; a missing one is fatal.
void load_unit_constants();

// {UNIT}: read, but nothing uses them.
extern float unit_ucemtr, unit_ucemdr, unit_ucbter;  // [UCEMTR] [UCEMDR] [UCBTER]
// {UNIT} least quality-to-price figure of a dish a customer takes.
extern float min_quality_per_price;           // [MINQ/P]
extern float min_quality_per_price_beverage;  // [MINQ/PB]
// {UNIT} spread of a visitor group's values: base + random(range) - offset.
extern int16_t quality_rand_range;   // [QERAND1]
extern int16_t quality_rand_offset;  // [QERAND2]
// {UNIT} chances per 10000 of a seated customer's actions.
extern int16_t chance_sit_talk;     // [!sitTalk]
extern int16_t chance_drink;        // [!drink]
extern int16_t chance_ate_much;     // [!ateMuch]
extern int16_t chance_toast;        // [!toastLa]
extern int16_t chance_wftlc;        // [!wftlc]
extern int16_t chance_ldlfc;        // [!ldlFc]
extern int8_t seated_action_limit;  // [!atmRc]
extern float wftlc_wait_minutes;    // [!wftltl]
// {UNIT} 1 when set: passed inverted to the search for a partner.
extern uint8_t search_talk_partner;   // [!st-part]
extern uint8_t search_toast_partner;  // [!st-toas]
// {UNIT} waiting limits in game minutes of two waiting stages.
extern float wait_order_limit_1, wait_order_limit_2;  // [!wotltl1] [!wotltl2]
extern float wait_later_limit_1, wait_later_limit_2;  // [!wptltl1] [!wptltl2]

extern int16_t offer_escape_id;  // {UCUSTOM} [OFFESCID]

// Dishes of each course on a food menu, in the order of `course_keys`.
constexpr int course_count = 6;
extern const char* const course_keys[course_count];
extern int16_t recipe_max[course_count];  // {RECIPMAX}
extern int16_t recipe_min[course_count];  // {RECIPMIN}

// Restaurant-kind requirements.
extern int16_t steak_need_steak;      // {SSTEAK} [NSTEAK]
extern int16_t french_need_rating;    // {SFRENCH} [FDRATING]
extern int16_t french_need_qualify;   // {SFRENCH} [NQUALIFY]
extern int16_t music_need_american;   // {SMUSIC} [NAMERICA]
extern int16_t music_need_french;     // {SMUSIC} [NFRENCH]
extern int16_t music_need_italian;    // {SMUSIC} [NITALIAN]
extern int16_t seafood_need_seafood;  // {SSEAFOOD} [NSEAFOOD]
extern int16_t italian_need_pasta;    // {SITALIAN} [NPASTA]

// {NOISE}
extern float noise_unit_square;   // [UNITSQUA], read but unused
extern float noise_customer;      // [CUSTOMER]
extern float noise_eff_cus_di;    // [EFFCUSDI]
extern float noise_partition;     // [PARTITIO]
extern float noise_base;          // [BASENOIS]
extern int32_t noise_eff_pat_di;  // [EFFPATDI]

// {LIGHT}
extern float light_area;           // [AREALIT]
extern float light_max_radius;     // [MAXRADIU]
extern float light_max_intensity;  // [MAXINTEN]

// {UCUSTOM} six preference values per visitor class, keys prefix + digit 1-6.
constexpr int local_class_count = 7;
constexpr int tourist_class_count = 4;
constexpr int class_value_count = 6;
extern const char* const local_class_prefixes[local_class_count];
extern const char* const tourist_class_prefixes[tourist_class_count];
extern int16_t local_class_values[local_class_count][class_value_count];      // LPRE LUPRE ... LLOW
extern int16_t tourist_class_values[tourist_class_count][class_value_count];  // TPRE TUPP TMID TLOW

// {UNITMDL} head-and-body choice; the right and left ones are read but unused.
extern int16_t chef_head_body;        // [CHHB]
extern int16_t chef_right_head_body;  // [CHRHB]
extern int16_t chef_left_head_body;   // [CHLHB]
extern int16_t cust_head_body;        // [CUHB]
extern int16_t cust_right_head_body;  // [CURHB]
extern int16_t cust_left_head_body;   // [CULHB]

extern float cook_prepare_time;  // {COOKMETH} [PREPARET]
extern float walk_mult;          // {UNIT} [WALKMULT]
extern float walk_run_mult;      // {UNIT} [WALKRMUL]

// {UCUSTOM} restaurant choice and evaluation weights.
extern float fare_weight_quality;  // [FARECIQM]
extern float fare_weight_order;    // [FARECIOR]
extern float fare_weight_eat;      // [FARECIEA]
extern float fare_weight_price;    // [FAREPRIC]
extern float pop_rank_base;        // [POPRANBC]
extern float pop_rank_company;     // [POPRANCO]
extern float pop_rank_cb;          // [POPRANCB]
extern float pop_rank_chef;        // [POPRANCH]
extern float discount_mult;        // [DISMFQMU]
extern float fora_dist_mult;       // [FORADIMU]

// {UNITMDL} percent chance that a body or head of a detail level (row) may be
// chosen in a selection column; rows 1 to [CMSTYC], columns 1 to [CMBLC],
// keys "CMGP" row column. Larger counts are held to the table's size.
constexpr int model_chance_rows = 3;
constexpr int model_chance_columns = 5;
extern int16_t model_chance_row_count;     // [CMSTYC]
extern int16_t model_chance_column_count;  // [CMBLC]
extern int16_t model_chance[model_chance_rows][model_chance_columns];
