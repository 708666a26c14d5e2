#include "writers/AiScripts.h"

namespace writers {

namespace {

// Lines joined with CR LF.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

}  // namespace

const std::vector<AiScript>& kit_ai_scripts() {
    static const std::vector<AiScript> scripts = {
        {"AiFirm01", lines({
                         "/ La Cosa Nostra: two storeys, a busy Italian house",
                         "[FIRMRAT]150",
                         "[FOODRAT]72",
                         "[SERVRAT]65",
                         "[PRICERAT]250",
                         "[ENVRAT]58",
                         "[COMFRAT]61",
                         "[DECORRAT]55",
                         "[MUSICRAT]40",
                         "[VIEWRAT]-10",
                         "[CA]35",
                         "[COMPEN]12",
                         "[SATISRAT]68",
                         "[SEATCO]48",
                         "[SATIS]71.5",
                         "[EMPLOCO]9",
                         "[LREVENUE]18500",
                         "[LEXPENSE]14250.5",
                         "[CUSTCO]1320",
                         "[RECIPCO]14",
                         "[DRINKCO]6",
                         "[AVGSEATO]80",
                         "[PERCOUR]120",
                         "[AVGSPEND]14.5",
                         "[AVGPROFI]3.25",
                         "[FUPGRADE]AI2_AWN22",
                         "[FUPGRADE]AI2_LAMP22",
                         "/ an upgrade of another kind is not put up",
                         "[FUPGRADE]ST_AWNING32",
                         "[OPENT]5",
                         "[CLOSET]27",
                         "~",
                         "[FIRMRAT]1",
                     })},
        {"AiFirm02", lines({
                         "/ Treize a table: one storey, small and cheap",
                         "[firmrat]45",
                         "[FoodRat]50",
                         "[SERVRAT]130",
                         "[PRICERAT]-5",
                         "[ENVRAT]30",
                         "[COMFRAT]35",
                         "[DECORRAT]25",
                         "[MUSICRAT]0",
                         "[VIEWRAT]20",
                         "[CA]15",
                         "[COMPEN]240",
                         "[SATISRAT]41",
                         "[SEATCO]20",
                         "[SATIS]-3",
                         "[EMPLOCO]4",
                         "[LREVENUE]4200.25",
                         "[LEXPENSE]3900",
                         "[CUSTCO]610",
                         "[RECIPCO]8",
                         "[DRINKCO]3",
                         "[AVGSEATO]45.5",
                         "[PERCOUR]30",
                         "[AVGSPEND]6.9",
                         "[AVGPROFI]0.5",
                         "[FUPGRADE]AI1_AWN22",
                         "/ the sign of another footprint is not put up",
                         "[FUPGRADE]AI1_SIGN32",
                         "[FUPGRADE]NO_SUCH_UPGRADE",
                         "[OPENT]11",
                         "[CLOSET]22.5",
                     })},
        {"AiFirm03", lines({
                         "/ La Cosa Nostra's second house: not open yet, no seats",
                         "[FIRMRAT]60",
                         "[FOODRAT]101",
                         "[SERVRAT]55",
                         "[PRICERAT]120",
                         "[ENVRAT]-1",
                         "[COMFRAT]50",
                         "[DECORRAT]50",
                         "[MUSICRAT]50",
                         "[VIEWRAT]50",
                         "[CA]0",
                         "[COMPEN]5",
                         "[SATISRAT]50",
                         "[SEATCO]0",
                         "[SATIS]150",
                         "[EMPLOCO]2",
                         "[LREVENUE]0",
                         "[LEXPENSE]800",
                         "[CUSTCO]0",
                         "[RECIPCO]5",
                         "[DRINKCO]2",
                         "[AVGSEATO]-20",
                         "[PERCOUR]0",
                         "[AVGSPEND]0",
                         "[AVGPROFI]-1.5",
                         "[FUPGRADE]AI2_LAMP22",
                         "[FUPGRADE]AI1_AWN22",
                         "[FUPGRADE]AI2_AWN22",
                         "[OPENT]3.5",
                         "[CLOSET]30",
                     })},
    };
    return scripts;
}

}  // namespace writers
