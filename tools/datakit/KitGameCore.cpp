// The game core's tables of the standard data set: the unit kinds ("UNIT"),
// the message definitions ("MESSAGE"), the awards ("AWARD") and the tips
// ("TIPSTYPE", "TIPS").
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"

namespace {

using writers::Bytes;

Bytes make_unit_table() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
    w.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
    const char* const kinds[][2] = {
        {"CUSTOMER", "Customer"},     {"CHEF", "Chef"},           {"HELPER", "Kitchen helper"},
        {"CLEANER", "Cleaner"},       {"CAPTAIN", "Captain"},     {"BARMAN", "Barman"},
        {"WAITER", "Waiter"},         {"DJ", "Disc jockey"},      {"PORTER", "Kitchen porter"},
        {"GUARD", "Guard"},           {"RECEPT", "Receptionist"}, {"PLAYER", "Player"},
        {"STORY", "Story character"},
    };
    for (const auto& k : kinds) w.row({k[0], k[1], "", "2", "4", "8"});
    return w.bytes();
}

// Every scope, period and expiry word, and the ids the game posts (1, 2, 5,
// 10 to 17, 21). Definition 5 posts itself once a restaurant holds an opinion, so
// the first day's guests leave the player a message.
Bytes make_message_table() {
    writers::DbfWriter w;
    w.field("SCOPE", 'C', 8).field("PRIORITY", 'C', 8).field("PERIOD", 'C', 8).field("EXPIRY", 'C', 8);
    w.field("UNIT", 'C', 8).field("CODE", 'C', 16).field("TITLE", 'C', 64).field("NOTE", 'C', 128);
    w.field("FIRST", 'C', 1).field("UNIQUE", 'C', 1).field("VALUE1", 'N', 6).field("VALUE2", 'N', 8);
    struct Def {
        const char *scope, *priority, *period, *expiry, *unit, *code, *title, *first, *unique, *v1, *v2;
    };
    const Def defs[] = {
        {"GLOBAL", "NORMAL", "SKIP", "MONTH", "", "OPENED", "Restaurant opened", "Y", "N", "0", "0"},
        {"GLOBAL", "NORMAL", "SKIP", "MONTH", "", "CLOSED", "Restaurant closed", "Y", "N", "0", "0"},
        {"FIRM", "MINOR", "SKIP", "PERIOD", "CUSTOMER", "FOODBAD", "Food complaint", "N", "Y", "0", "0"},
        {"FIRM", "MINOR", "SKIP", "PERIOD", "CUSTOMER", "SERVBAD", "Service complaint", "N", "Y", "0", "0"},
        {"FIRM", "NORMAL", "HOUR", "PERIOD", "", "OPINIONS", "Customer opinions", "N", "Y", "1", "0"},
        {"UNIT", "NORMAL", "SKIP", "SKIP", "CHEF", "PAYRISE", "Pay rise", "N", "Y", "0", "0"},
        {"UNIT", "URGENT", "SKIP", "SKIP", "CHEF", "QUIT", "Staff quit", "N", "N", "0", "0"},
        {"FIRM", "NORMAL", "MONTH", "MONTH", "", "RATEUP", "Rating up", "N", "Y", "10", "20"},
        {"FIRM", "NORMAL", "MONTH", "MONTH", "", "RATEDOWN", "Rating down", "N", "Y", "10", "20"},
        {"FIRM", "URGENT", "SKIP", "PERIOD", "", "CRITIC", "Food critic", "Y", "Y", "0", "0"},
        {"FIRM", "NORMAL", "SKIP", "PERIOD", "CUSTOMER", "LEFT", "Customer left", "N", "N", "0", "0"},
        {"FIRM", "MINOR", "SKIP", "PERIOD", "CUSTOMER", "WAITING", "Waiting for a table", "N", "Y", "0", "0"},
        {"FIRM", "URGENT", "SKIP", "MONTH", "CHEF", "NOINGRED", "Out of ingredients", "N", "Y", "0", "0"},
        {"UNIT", "NORMAL", "SKIP", "MONTH", "CHEF", "NEWRECIP", "New recipe", "N", "N", "0", "0"},
        {"UNIT", "MINOR", "SKIP", "PERIOD", "WAITER", "TIRED", "Tired staff", "N", "Y", "0", "0"},
        {"FIRM", "MINOR", "SKIP", "PERIOD", "WAITER", "ORDER", "Waiting order", "N", "Y", "0", "0"},
        {"FIRM", "MINOR", "SKIP", "PERIOD", "PORTER", "DISHES", "Dishes piling up", "N", "Y", "0", "0"},
        {"GLOBAL", "MINOR", "MONTH", "MONTH", "", "NEWMONTH", "New month", "N", "N", "0", "0"},
        {"GLOBAL", "NORMAL", "OTHER", "OTHER", "", "INTEREST", "Interest rate", "N", "N", "0", "0"},
        {"NONE", "OTHER", "SKIP", "SKIP", "", "RIVAL", "Rival restaurant", "N", "N", "0", "0"},
        {"FIRM", "MINOR", "SKIP", "PERIOD", "CUSTOMER", "OPINION", "New opinion", "N", "Y", "0", "0"},
    };
    for (const Def& d : defs)
        w.row({d.scope, d.priority, d.period, d.expiry, d.unit, d.code, d.title, "", d.first, d.unique, d.v1,
               d.v2});
    return w.bytes();
}

// A numbered family: the award goals build names from a name and a digit.
Bytes make_award_table() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 64).field("TEXT", 'C', 128);
    w.row({"Golden Ladle1", "Gold ladle of the cooking contest, first rank"});
    w.row({"Golden Ladle2", "Gold ladle of the cooking contest, second rank"});
    w.row({"Golden Ladle3", "Gold ladle of the cooking contest, third rank"});
    w.row({"Best  Newcomer", "The city's   best new restaurant"});
    // The kit contest's places 1 to 3 (its award name and the place's
    // digit), and the three national wins a master contest asks for.
    w.row({"American Local Cooking Contest 11", "Winner of the local cooking contest"});
    w.row({"American Local Cooking Contest 12", "Second at the local cooking contest"});
    w.row({"American Local Cooking Contest 13", "Third at the local cooking contest"});
    w.row({"Italian National Cooking Contest 11", "Winner of the Italian national cooking contest"});
    w.row({"French National Cooking Contest 11", "Winner of the French national cooking contest"});
    w.row({"American National Cooking Contest 11", "Winner of the American national cooking contest"});
    return w.bytes();
}

Bytes make_tips_type_table() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 64);
    w.row({"GENERAL", "General"});
    w.row({"SCENARIO", "Scenarios"});
    w.row({"FREEPLAY", "Free play"});
    return w.bytes();
}

// Types 2 (scenarios only) and 3 (free play only), and one empty text.
Bytes make_tips_table() {
    writers::DbfWriter w;
    w.field("TYPE", 'C', 8).field("SCENARIO", 'N', 2).field("TEXT", 'C', 200);
    w.row({"GENERAL", "0", "Click a restaurant to see its panel."});
    w.row({"SCENARIO", "1", "The report book shows how close you are to the goals."});
    w.row({"FREEPLAY", "0", "In free play there is no deadline: take your time."});
    w.row({"GENERAL", "0", ""});
    w.row({"SCENARIO", "3", "From the third scenario on, rivals open restaurants too."});
    w.row({"GENERAL", "0", "Hire a second chef before the   evening rush."});
    return w.bytes();
}

kit::SetTable unit_table("STD", "UNIT", make_unit_table);
kit::SetTable message_table("STD", "MESSAGE", make_message_table);
kit::SetTable award_table("STD", "AWARD", make_award_table);
kit::SetTable tips_type_table("STD", "TIPSTYPE", make_tips_type_table);
kit::SetTable tips_table("STD", "TIPS", make_tips_table);

}  // namespace
