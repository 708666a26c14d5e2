// The story scene the game opens on: the "Intro" place's script
// (SCRIPT\RPG\PLACE\Intro.txt), which builds its square from a floor map
// with every scene built-in (its ground and walls a decoration of
// KitPlaceRooms.cpp, a hedge of plants around it), puts two story characters of unique models
// into it, asks for clicks each frame and after five seconds hands over to
// the city view; the cinematic it includes (SCRIPT\RPG\Cinematic.txt: the
// letterbox with its picture, fades and captions, music and a streamed
// voice); the square's floor map, the script of its sub-place and the
// sound archive RESOURCE\STORY.RES (long names) holding the voice.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/WavWriter.h"

namespace {

// The scene's script in two parts; the hedge's lines go between them.
const char* const intro_head =
    "\"Intro\" {\r\n"
    "INT start INT guide INT passer INT table INT kiosk INT bench INT lamp INT sub INT talked\r\n"
    "INT plant INT spare INT path INT arc INT in_square\r\n"
    "INIT {\r\n"
    "  start = FUNC(\"get_time\")\r\n"
    "  FUNC(\"load_floor_map\", \"PLACE\\INTRO.FLM\")\r\n"
    "  FUNC(\"add_decor\", \"\", \"INTROROOM\", XYZ(0, 0, 0), 0.0)  // ground and walls\r\n"
    "  FUNC(\"set_floor_loc\", 24, 32, \"BLOCKED_ITEM\")\r\n"
    "  FUNC(\"set_floor_loc\", 34, 10, 36, 12, \"BLOCKED_UNIT\")\r\n"
    "  FUNC(\"add_light\", \"AMBIENT\", XYZ(0, 0, 0), 0.0, 0.0, 10000.0, 1.0, XYZ(230, 220, 200))\r\n"
    "  lamp = FUNC(\"add_light\", \"POINT\", XYZ(400, 400, 150), 0.0, 1.57, 600.0, 1.0, XYZ(255, 230, "
    "180))\r\n"
    "  table = FUNC(\"add_item\", \"TABLE01\", \"N\", 24, 24)\r\n"
    "  FUNC(\"add_item\", \"CHAIR01\", \"S\", 24, 23)\r\n"
    "  FUNC(\"add_item\", \"CHAIR01\", \"N\", 25, 26)\r\n"
    "  FUNC(\"add_item\", \"PLANT01\", \"N\", 20, 20)\r\n";
const char* const intro_tail =
    "  plant = FUNC(\"add_item\", \"PLANT01\", \"N\", 29, 20)\r\n"
    "  FUNC(\"del_item\", plant)\r\n"
    "  FUNC(\"add_set\", \"TABLE4B\", \"E\", 30, 30)\r\n"
    "  spare = FUNC(\"add_set\", \"TABLE4B\", \"N\", 12, 30)\r\n"
    "  FUNC(\"del_set\", spare)\r\n"
    "  path = FUNC(\"add_curve_straight\", XYZ(100, 400, 0), XYZ(700, 400, 0))\r\n"
    "  arc = FUNC(\"add_curve_bezier\", XYZ(100, 100, 300), XYZ(300, 50, 300), XYZ(500, 50, 300), "
    "XYZ(700, 100, 300))\r\n"
    "  FUNC(\"del_curve\", path)\r\n"
    "  kiosk = FUNC(\"add_decor\", \"\", \"KIOSK\", XYZ(300, 500, 0), 0.0)\r\n"
    "  bench = FUNC(\"add_decor\", \"MODEL\\EXTERIOR\\\", \"BENCH\", XYZ(480, 300, 0), 1.57)\r\n"
    "  FUNC(\"adjust_decor\", bench, XYZ(0, 20, 0))\r\n"
    "  FUNC(\"adjust_decor\", kiosk, 0.2, 0)\r\n"
    "  guide = FUNC(\"add_unit\", \"MAN\", \"GUIDO\", \"\", 22, 24, 2, \"AVATAR\\Guide.txt\", \"Guido\")\r\n"
    "  passer = FUNC(\"add_unit\", \"STAFF_F\", \"DELIA\", \"\", 40, 40, 6, \"\", \"Delia\")\r\n"
    "  FUNC(\"set_player_unit\", guide)\r\n"
    "  FUNC(\"set_unit\", -1, 22, 25, 2)\r\n"
    "  FUNC(\"set_unit_item\", passer, \"Story Prop\", 1, 5)\r\n"
    "  FUNC(\"show_unit_arrow\", passer)\r\n"
    "  sub = FUNC(\"create_subplace\")\r\n"
    "  FUNC(\"set_script_name\", \"PLACE\\IntroRoom\", sub)\r\n"
    "  FUNC(\"goto_subplace\", sub)\r\n"
    "  FUNC(\"goto_subplace\", -1)\r\n"
    "  FUNC(\"add_area\", 1, 20, 20, 30, 30)\r\n"
    "  FUNC(\"del_area\", 1, 28, 28, 30, 30)\r\n"
    "  FUNC(\"load_animation\", \"WALKER\")\r\n"
    "  DIALOG(\"add_dialog\", 1, \"Welcome to Paris.\")\r\n"
    "  DIALOG(\"del_all_dialog\")  // the cinematic takes the screen\r\n"
    "  SCRIPT(\"Cinematic.txt\")\r\n"
    "}\r\n"
    "in_square = FUNC(\"unit_is_in_area\", -1, 1)\r\n"
    "talked = FUNC(\"unit_is_clicked\", guide)\r\n"
    "IF( FUNC(\"item_is_clicked\", table) ) { FUNC(\"set_cinematics_dialog\", \"A table by the window.\") "
    "}\r\n"
    "IF( FUNC(\"decor_is_clicked\", kiosk) ) { FUNC(\"unset_cinematics_dialog\") }\r\n"
    "IF( FUNC(\"get_time\") - start >= 5000 ) {\r\n"
    "  FUNC(\"hide_unit_arrow\", passer)\r\n"
    "  FUNC(\"unset_unit_item\", passer, 5)\r\n"
    "  FUNC(\"del_unit\", passer)\r\n"
    "  FUNC(\"del_light\", lamp)\r\n"
    "  FUNC(\"del_curve\", arc)\r\n"
    "  FUNC(\"unload_animation\", \"WALKER\")\r\n"
    "  FUNC(\"stop_sound\")\r\n"
    "  FUNC(\"close_cinematics\")\r\n"
    "  FUNC(\"set_city_view_camera_control\", 1)  // the player takes the city's camera\r\n"
    "  FUNC(\"exit_place_view\")\r\n"
    "}\r\n"
    "}\r\n";

// The square's hedge: a plant every fourth cell along each side, inside
// the wall.
std::string hedge() {
    std::string out;
    for (int n = 4; n <= 44; n += 4)
        for (const auto& [x, y] : {std::pair{n, 2}, std::pair{n, 47}, std::pair{2, n}, std::pair{47, n}})
            out += "  FUNC(\"add_item\", \"PLANT01\", \"N\", " + std::to_string(x) + ", " +
                   std::to_string(y) + ")\r\n";
    return out;
}

// Its captions are entries of the extracted texts; the second has its
// blanks squeezed when shown.
const char* const cinematic_script =
    "\"Cinematic\" {\r\n"
    "FUNC(\"open_cinematics\")\r\n"
    "FUNC(\"set_cinematics_display_black_bars_flag\", 1)\r\n"
    "FUNC(\"set_cinematics_text_texture_name\", \"INTROCAP\")\r\n"
    "FUNC(\"play_music\", 9)\r\n"
    "FUNC(\"play_sound\", \"RESOURCE\\STORY.RES\", \"INTRO_VOICE\", 1)\r\n"
    "FUNC(\"set_cinematics_dialog\", \"Paris, in the spring.\")\r\n"
    "WAIT {\r\n"
    "  FUNC(\"set_cinematics_background_fade\", 255, 1200, 0)\r\n"
    "  FUNC(\"set_cinematics_text_fade\", 1, 800, 200)\r\n"
    "}\r\n"
    "FUNC(\"set_cinematics_dialog\", \"A young chef   arrives in town.\")\r\n"
    "}\r\n";

const char* const room_script =
    "\"IntroRoom\" {\r\n"
    "INIT {\r\n"
    "  FUNC(\"add_item\", \"TABLE01\", \"N\", 24, 24)\r\n"
    "}\r\n"
    "}\r\n";

// The square: a low wall with a gap to the street in the south, a fountain
// the people walk around.
char square_cell(int x, int y) {
    if ((x == 0 || x == 49 || y == 0 || y == 49) && !(y == 0 && x >= 23 && x <= 26)) return 'S';
    if (x >= 8 && x <= 11 && y >= 8 && y <= 11) return 'U';
    return 'O';
}

// A falling two-note chime of a second, 16-bit mono.
std::vector<uint8_t> voice_wav() {
    constexpr int rate = 11025;
    std::vector<uint8_t> samples;
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        const double hz = i < rate / 2 ? 523.25 : 392.0;
        const int16_t s = int16_t(6000.0 * (1.0 - t) * std::sin(2.0 * M_PI * hz * t));
        samples.push_back(uint8_t(uint16_t(s) & 0xFF));
        samples.push_back(uint8_t(uint16_t(s) >> 8));
    }
    writers::WavLayout layout;
    layout.rate = rate;
    return writers::make_wav(layout, samples);
}

void write_data(const std::string& out) {
    const std::string dir = out + "/SCRIPT/RPG/PLACE";
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/Intro.txt", intro_head + hedge() + intro_tail);
    kit::write_bytes(dir + "/IntroRoom.txt", room_script);
    const std::vector<uint8_t> map = kit::floor_map(50, square_cell);
    kit::write_bytes(dir + "/INTRO.FLM", map.data(), map.size());
    kit::write_bytes(out + "/SCRIPT/RPG/Cinematic.txt", cinematic_script);
    kit::make_dirs(out + "/RESOURCE");
    writers::save(out + "/RESOURCE/STORY.RES", writers::make_reslx({{"INTRO_VOICE", voice_wav()}}));
}

kit::Registration story("story", 532, write_data, nullptr);

}  // namespace
