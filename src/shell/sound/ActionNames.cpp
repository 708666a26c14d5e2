// The action-name tables: for each kind of animation owner, the clip name
// that plays each action id. Clip names are compared without case.
#include "shell/sound/ActionNames.h"

namespace {

// ASCII only: clip names never depend on the host locale.
bool equal_without_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char x = (*a >= 'A' && *a <= 'Z') ? char(*a + 32) : *a;
        char y = (*b >= 'A' && *b <= 'Z') ? char(*b + 32) : *b;
        if (x != y) return false;
        if (!x) return true;
    }
}

// clang-format off
const char* const preview_names[action_names::preview_count] = {"idle", "pturnRL", "pturnLR"};

const char* const item_names[action_names::item_count] = {
    /*   0 */ "idle", "dopening", "dopened", "dclosing", "idle",
    /*   5 */ "Push", "Pull", "idle", "ToiletSeatEnter", "ToiletSeatExit",
    /*  10 */ "ToiletStandEnter", "ToiletStandExit", "DW_DF_Out", "DW_DF_In", "DW_UF_Out",
    /*  15 */ "DW_UF_In", "StoveBakeIn", "StoveBakeOut", "Vibrate", "microIn",
    /*  20 */ "microOut", "electric", "electric", "freezerIn", "freezerOut",
    /*  25 */ "Dishwasher_M",
};

const char* const held_item_names[action_names::held_item_count] = {"idle", "Menu_M"};

const char* const walker_names[action_names::walker_count] = {"idle", "walk1"};

// Indexed by the unit action ids; 221-225, 283-286 and 387 are the clips of
// the first and the last story character.
const char* const unit_names[action_names::unit_count] = {
    /*   0 */ "idle", "Server_IdleA", "Server_IdleB", "Server_IdleC", "BigHeadIdle",
    /*   5 */ "SetupIdleA", "SetupIdleB", "SetupIdleFat", "idle_Fat", "StandWFood",
    /*  10 */ "walk1", "walk01", "walk02", "walk03", "walk05",
    /*  15 */ "WalkWFood", "stop", "StandWFood", "walk1", "WalkWFood",
    /*  20 */ "sit1", "sit1", "sit2", "sit3", "sit4",
    /*  25 */ "sit5", "SitBooth_Left", "SitBooth_Right", "SitIdle", "SitIdle_Fat",
    /*  30 */ "SitIdle", "sit1", "SitIdle", "leave1", "leave2",
    /*  35 */ "leave3", "leave4", "leave5", "LeaveBooth_Left", "LeaveBooth_Right",
    /*  40 */ "walk1", "StairUp", "walk1", "walk1", "walk1",
    /*  45 */ "StairUp", "walk1", "walk1", "StairDown", "walk1",
    /*  50 */ "walk1", "walk1", "StairDown", "walk1", "walk1",
    /*  55 */ "StairUp", "walk1", "walk1", "walk1", "StairUp",
    /*  60 */ "walk1", "walk1", "StairDown", "walk1", "walk1",
    /*  65 */ "walk1", "StairDown", "walk1", "StairUpWFood", "WalkWFood",
    /*  70 */ "Eat1", "Eat2", "Eat3", "EatFork1", "EatFork2",
    /*  75 */ "EatFork3", "EatFork4", "DrinkSoup1", "DrinkSoup2", "DrinkSoup3",
    /*  80 */ "DrinkSoup4", "DrinkSoup5", "CSDrinking011", "CSDrinking012", "CSDrinking013",
    /*  85 */ "CSDrinking02", "CSDrinking014", "CSDrinking015", "CSDrinkingTea1", "CSDrinkingTea2",
    /*  90 */ "CSDrinkingTea3", "CSDrinkingTea4", "CSDrinkingTea5", "SitLisTalk1", "SitLisTalk2",
    /*  95 */ "SitLisTalk3", "SitLisTalk1", "SitTalkLis2", "SitLisTalk3", "ChopFood1",
    /* 100 */ "ChopFood2", "ChopFood3", "CookPan1", "CookPan2", "CookPan3",
    /* 105 */ "CookPan4", "CookSoup1", "CookSoup2", "CookSoup3", "CookSoup4",
    /* 110 */ "CookSoup1", "CookSoup3", "CookSoup4", "PourContainer1", "PourContainer2",
    /* 115 */ "PourContainer3", "Sprinkle1", "Sprinkle2", "Sprinkle3", "GrillFood1",
    /* 120 */ "GrillFood2", "GrillFood3", "FreezeIn1", "FreezeIn2", "FreezeIn3",
    /* 125 */ "FreezeOut1", "FreezeOut2", "FreezeOut3", "MicrowaveIn1", "MicrowaveIn2",
    /* 130 */ "MicrowaveIn3", "MicrowaveOut1", "MicrowaveOut2", "MicrowaveOut3", "MixingStart1",
    /* 135 */ "MixingStart2", "MixingStop1", "MixingStop2", "BakeIn1", "BakeIn2",
    /* 140 */ "BakeIn3", "BakeIn4", "BakeIn5", "BakeIn6", "BakeOut1",
    /* 145 */ "BakeOut2", "BakeOut3", "BakeOut4", "BakeOut5", "SuperHeat",
    /* 150 */ "SuperHeat", "SuperHeat", "TakeFood1", "TakeFood2", "ServeFood1",
    /* 155 */ "ServeFood2", "CollectDish1", "CollectDish2", "PourWater", "EnterOpenDoor",
    /* 160 */ "ExitOpenDoor", "SeatUseToilet1", "SeatUseToilet2", "SeatUseToilet3", "SeatUseToilet4",
    /* 165 */ "StandUseToilet1", "StandUseToilet2", "StandUseToilet3", "StandUseToilet4", "UseSink1",
    /* 170 */ "UseSink2", "UseSink3", "WashUp1", "WashUp2", "WashUp3",
    /* 175 */ "WashUp4", "WashUp5", "WashUp6", "DishWasher1", "DishWasher2",
    /* 180 */ "DishWasher3", "OrderFood1", "OrderFood2", "OrderFood3", "OrderFood4",
    /* 185 */ "OrderFood5", "TakeOrderV2", "TakeOrderV2", "CSCheckingBill1", "CSCheckingBill2",
    /* 190 */ "CSCheckingBill3", "CheckingBill1", "CheckingBill2", "CheckingBill3", "CheckingBill4",
    /* 195 */ "GreetingGuest", "idle", "DumbwaiterOut1", "DumbwaiterOut2", "DumbwaiterOut3",
    /* 200 */ "DumbwaiterIn1", "DumbwaiterIn2", "DumbwaiterIn3", "WaveHand_A", "WaveHand_B",
    /* 205 */ "WaveHand_C", "Win_A1", "Win_A2", "Win_B1", "Win_B2",
    /* 210 */ "Lose_A1", "Lose_A2", "Lose_B1", "Lose_B2", "FacialTalk1",
    /* 215 */ "FacialTalk2", "FacialTalk3", "FacialTalk_11", "FacialTalk_12", "FacialTalk_13",
    /* 220 */ "FacialTalk_2", "Mira_Idle", "Mira_Idle2", "mira_Talk_N", "mira_Talk",
    /* 225 */ "mira_Talk_N", "Uncle_Idle", "uncle_Talk_N", "uncle_Talk", "uncle_Talk_Armand",
    /* 230 */ "uncle_Talk_M_Delia", "uncle_Talk_Delia", "Dmitri_Idle", "dmitri_Talk_N", "dmitri_Talk",
    /* 235 */ "dmitri_Talk_N", "Guido_Idle", "guido_Talk_N", "guido_Talk", "guido_Talk_N",
    /* 240 */ "Guido_Eat_fk1", "Guido_Eat_fk2", "Guido_Eat_fk3", "Robert_Idle", "robert_Talk_N",
    /* 245 */ "Robert_Talk", "robert_Talk_N", "Idle", "FacialTalk_2", "FacialTalk_2",
    /* 250 */ "FacialTalk_2", "gustav_Idle", "gustav_Talk", "gustav_Talk", "gustav_Talk",
    /* 255 */ "LA_Idle1", "LA_Idle2", "LA_Talk_N", "LA_Talk", "LA_TalkB",
    /* 260 */ "Delia_Idle1", "Delia_Idle", "Delia_IdleBrush", "Delia_Talk_N", "Delia_Talk",
    /* 265 */ "Delia_Talk_N", "Delia_Walk", "AIdle1", "AIdle2", "armand_AIdle1After",
    /* 270 */ "armand_AIdle2After", "ATalkB", "ATalk", "ATalkB", "son_Idle",
    /* 275 */ "son_Talk", "son_Talk", "son_Talk", "boss_Idle", "Boss_Talk_N",
    /* 280 */ "boss_talk", "Boss_Talk_N", "Boss_BangTable", "Otto_Idle", "otto_Talk_N",
    /* 285 */ "otto_Talk", "otto_Talk_N", "chef_003_Idle", "chef_004_Idle", "chef_029_Idle",
    /* 290 */ "chef_007_Idle", "chef_013_Idle", "chef_043_Idle", "chef_023_Idle", "chef_015_Idle",
    /* 295 */ "chef_006_Idle", "Chef_Idle_N_A", "Chef_Idle_N_B", "Chef_Idle_N_C", "Chef_Walk2",
    /* 300 */ "Chef_Walk3", "Chef_Walk4", "ChefTalk_N", "talk_Fat", "chef_003_Idle_E",
    /* 305 */ "chef_003_Talk_E", "chef_004_Idle_E", "chef_004_Talk_E", "SitLisTalk1", "SitTalkLis2",
    /* 310 */ "SitLisTalk3", "Intro_Flip1", "Intro_Flip2", "Intro_scene21", "Intro_scene22",
    /* 315 */ "Intro_Cook1", "Intro_Cook2", "Intro_CloseUp1", "Intro_CloseUp2", "Intro_Chop1",
    /* 320 */ "Intro_Chop2", "Intro_Turn1", "Intro_Turn2", "walk1", "walk2",
    /* 325 */ "Intro_Sit1", "Intro_Sit2", "EatTooMuch", "AttractWait1", "AttractWait2",
    /* 330 */ "AttractWait3", "WaitLongTime", "LikeFood", "Satisfy_Pre", "Satisfy_Middle",
    /* 335 */ "Satisfy_End", "DontLikeFood", "ToastGlasses", "Runaway_Armand1", "Runaway_Armand2",
    /* 340 */ "Discover_Armand1", "Discover_Armand2", "Discover_Delia1", "Discover_Delia2", "Runaway_Armand1",
    /* 345 */ "Runaway_Armand2", "Runaway_Delia1", "Runaway_Delia2", "Rest_Armand", "Kiss_Armand1",
    /* 350 */ "Kiss_Armand2", "Rest_Delia", "Kiss_Delia1", "Kiss_Delia2", "Kiss_Armand3",
    /* 355 */ "Kiss_Armand4", "Kiss_Delia3", "Kiss_Delia4", "End01ATalk1", "End01ATalk2",
    /* 360 */ "End02ATalk1", "End02ATalk2", "End03MTalk1", "End03MTalk2", "End04ATalk1",
    /* 365 */ "End04ATalk2", "End05OvenOut1", "End05OvenOut2", "End05OvenOut3", "End06SmellTalk1",
    /* 370 */ "End06SmellTalk2", "End07MicTalk1", "End07MicTalk2", "End08ATalk1", "End08ATalk2",
    /* 375 */ "End09MicTalk1", "End09MicTalk2", "End10Ready1", "End10Ready2", "walk1",
    /* 380 */ "EndArmandPD1", "EndArmandPD2", "EndArmandPD3", "uncle_walk1", "EndMicTalkL",
    /* 385 */ "EndDeliaTalk", "EndDmitriTalk", "EndMiraTalk", "EndGuidoTalk", "EndLATalk",
    /* 390 */ "EndRobertTalk", "walk1", "idle", "idle",
};
// clang-format on

const char* const* table_of(action_names::Table table, int* count) {
    switch (table) {
        case action_names::preview:
            *count = action_names::preview_count;
            return preview_names;
        case action_names::item:
            *count = action_names::item_count;
            return item_names;
        case action_names::held_item:
            *count = action_names::held_item_count;
            return held_item_names;
        case action_names::walker:
            *count = action_names::walker_count;
            return walker_names;
        case action_names::unit:
            *count = action_names::unit_count;
            return unit_names;
    }
    *count = 0;
    return nullptr;
}

}  // namespace

namespace action_names {

int count(Table table) {
    int n = 0;
    table_of(table, &n);
    return n;
}

const char* name(Table table, int action) {
    int n = 0;
    const char* const* names = table_of(table, &n);
    return action >= 0 && action < n ? names[action] : nullptr;
}

int find(Table table, const char* clip_name) {
    int n = 0;
    const char* const* names = table_of(table, &n);
    for (int i = 0; i < n; ++i)
        if (equal_without_case(names[i], clip_name)) return i;
    return -1;
}

}  // namespace action_names
