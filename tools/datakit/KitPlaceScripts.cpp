// A place script that sends a story character on an errand
// (SCRIPT\RPG\PLACE\Errand.txt, for the "Intro" square): the camera flies
// along a curve looking at the cook, who then walks to a cell, to the host
// (turning to face him while he looks at her for a second), to the table,
// and sits down on its chair, the host looking ahead again; the camera
// then flies to her.
#include <string>

#include "Kit.h"

namespace {

const char* const errand_script =
    "\"Errand\" {\r\n"
    "INT cook INT host INT table INT chair INT arc INT start\r\n"
    "INIT {\r\n"
    "  FUNC(\"load_floor_map\", \"PLACE\\INTRO.FLM\")\r\n"
    "  FUNC(\"add_decor\", \"\", \"INTROROOM\", XYZ(0, 0, 0), 0.0)  // ground and walls\r\n"
    "  FUNC(\"add_light\", \"AMBIENT\", XYZ(0, 0, 0), 0.0, 0.0, 10000.0, 1.0, XYZ(230, 220, 200))\r\n"
    "  table = FUNC(\"add_item\", \"TABLE01\", \"N\", 24, 24)\r\n"
    "  chair = FUNC(\"add_item\", \"CHAIR01\", \"S\", 24, 23)\r\n"
    "  host = FUNC(\"add_unit\", \"MAN\", \"GUIDO\", \"\", 30, 30, 0, \"\", \"Guido\")\r\n"
    "  cook = FUNC(\"add_unit\", \"STAFF_F\", \"DELIA\", \"\", 14, 42, 0, \"\", \"Delia\")\r\n"
    "  arc = FUNC(\"add_curve_bezier\", XYZ(700, 760, 500), XYZ(500, 500, 420), XYZ(300, 420, 360), "
    "XYZ(120, 520, 300))\r\n"
    "  WAIT { CAMERA(\"cam_follow_curve\", arc, 1500, cook, 0, \"unit\", 0) }\r\n"
    "  WAIT { ACTION(\"give_order\", cook, \"ORDER_MOVE\", 0, 20, 30) }\r\n"
    "  WAIT { ACTION(\"goto_unit\", cook, host) }\r\n"
    "  ACTION(\"turn_towards_unit\", cook, host)\r\n"
    "  ACTION(\"look_at_unit\", host, cook)\r\n"
    "  start = FUNC(\"get_time\")\r\n"
    "  WAIT { FUNC(\"wait_time\", start, 1000) }\r\n"
    "  WAIT { ACTION(\"goto_item\", cook, table) }\r\n"
    "  ACTION(\"look_at_reset\", host)\r\n"
    "  WAIT { ACTION(\"give_order\", cook, \"ORDER_SIT_FRONT\", chair) }\r\n"
    "  WAIT { CAMERA(\"cam_fly_to_unit\", cook, 0.5, 0.6, 250.0, 1500, 0, 0, 40.0) }\r\n"
    "}\r\n"
    "}\r\n";

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/RPG/PLACE");
    kit::write_bytes(out + "/SCRIPT/RPG/PLACE/Errand.txt", errand_script);
}

kit::Registration place_scripts("place_scripts", 534, write_data, nullptr);

}  // namespace
