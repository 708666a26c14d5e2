#include "game/Tutorial.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "core/text/FileTxt.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"

Tutorial tutorial;

namespace {

// "Treize à table" in the game's code page.
constexpr const char* first_lesson_restaurant = "Treize \xE0 table";
constexpr const char* chef_lesson_restaurant = "La Cosa Nostra";
constexpr int16_t player_company = 1;
constexpr int busy_shape = 8;
constexpr int text_line_gap = 2;
constexpr int text_box_margin = 41;
constexpr int frame_height = 55;

enum class Tag { none, message, position, dimension, hint };

// The tag of a line "[NAME]values", its values after the "]"; Tag::none for
// a plain line (one with another tag included).
Tag read_tag(const char* line, const char*& values) {
    if (line[0] != '[') return Tag::none;
    const char* close = std::strchr(line, ']');
    if (!close) return Tag::none;
    char name[Tutorial::max_tag + 1] = {};
    std::memcpy(name, line + 1, size_t(std::min<ptrdiff_t>(close - line - 1, Tutorial::max_tag)));
    values = close + 1;
    static const struct {
        const char* name;
        Tag tag;
    } tags[] = {{"MESSAGE", Tag::message},
                {"POSITION", Tag::position},
                {"DIMENSION", Tag::dimension},
                {"HINT", Tag::hint}};
    for (const auto& t : tags)
        if (strcasecmp(name, t.name) == 0) return t.tag;
    return Tag::none;
}

// The next number of a values text: the run up to a ",", blank, CR, LF or
// the end. A run that does not start with a digit or ends above "9" reads
// as 0 and the position stays, so one blank before the first number gives
// zeros for the whole line.
int32_t read_number(const char*& p) {
    const char* end = p;
    while (*end && *end != ',' && *end != ' ' && *end != '\r' && *end != '\n') ++end;
    if (end == p || uint8_t(*p) < '0' || uint8_t(end[-1]) > '9') return 0;
    int64_t value = 0;
    for (const char* d = p; d < end && *d >= '0' && *d <= '9'; ++d)
        value = std::min<int64_t>(value * 10 + (*d - '0'), INT32_MAX);
    p = *end ? end + 1 : end;
    return int32_t(value);
}

// Appends to a step text, cut at its size.
void append_text(char* text, const char* more) {
    const size_t used = std::strlen(text);
    const size_t room = TutorialStep::text_size - 1 - used;
    const size_t n = std::min(room, std::strlen(more));
    std::memcpy(text + used, more, n);
    text[used + n] = 0;
}

// The height the step's text needs in a window of that width.
int32_t text_height(const TutorialStep& step) {
    Font& font = font_verdana;
    int lines = 0, per_page = 0;
    font.measure_text_wrapped(0, 0, step.width - text_box_margin, settings.screen_height - 1, step.text,
                              text_line_gap, &lines, &per_page, 1.0f, 1.0f);
    return lines * (font.line_height + text_line_gap) + frame_height;
}

// The lesson's chef: in the restaurant the city view shows, the last staff
// member who is a chef with the staff record of Mario Corleone.
Unit* find_lesson_chef() {
    const Firm* firm = city_view.get_firm();
    if (!firm) return nullptr;
    const int first = unit_name_res.find_name("Mario");
    const int last = unit_name_res.find_name("Corleone");
    const int record = first && last ? staff_res.find_by_names(first, last) : 0;
    if (!record) return nullptr;
    for (int n = firm->get_staff_count(); n >= 1; --n) {
        Unit* u = firm->get_staff(n);
        if (u && u->as_chef() && u->staff_record == record) return u;
    }
    return nullptr;
}

}  // namespace

void Tutorial::clear() {
    steps.clear();
    step_count = 0;
    current_step = 0;
    lesson = 0;
    finished = 0;
}

void Tutorial::free_steps() {
    steps.clear();
    steps.shrink_to_fit();
    option_menu.allow_save();
}

void Tutorial::stop() {
    sound_man.stop_stream();
    current_step = 0;
    step_count = 0;
    lesson = 0;
    free_steps();
}

void Tutorial::start(int lesson_no) {
    stop();
    lesson = int8_t(lesson_no);
    option_menu.forbid_save();
    finished = 0;
    sys.pause();
    load_steps();
    place_window();
    set_up_lesson();
    tutorial_panel.voice_played = 0;
}

void Tutorial::next_step() {
    if (steps.empty() || current_step >= step_count - 1) return;
    ++current_step;
    place_window();
    tutorial_panel.minimise();
    tutorial_panel.restore();
    if (current_step == step_count - 1) finished = 1;
    tutorial_panel.voice_played = 0;
}

void Tutorial::place_window() const {
    const TutorialStep* step = get_step();
    if (!step) return;
    // A file's numbers may be as large as any: held to the screen's range.
    auto coordinate = [](int64_t v) { return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); };
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    scale_rect_from_mode(coordinate(step->x), coordinate(step->y),
                         coordinate(int64_t(step->x) + step->width - 1),
                         coordinate(int64_t(step->y) + step->height - 1), 1, &x1, &y1, &x2, &y2);
    tutorial_panel.restore();
    tutorial_panel.move_to(x1, y1, coordinate(step->width), coordinate(step->height), 1);
}

void Tutorial::make_file_name(char* out, int size, int lesson_no) {
    std::snprintf(out, size_t(size), "%s", file_template);
    char* digits = std::strstr(out, "00");
    if (!digits) return;
    digits[0] = char('0' + (lesson_no / 10) % 10);
    digits[1] = char('0' + lesson_no % 10);
}

void Tutorial::load_steps() {
    char path[32];
    make_file_name(path, int(sizeof path), lesson);
    FileTxt file(path);  // a missing file is fatal
    read_steps(file, path);
}

TutorialStep* Tutorial::add_step() {
    if (step_count >= max_steps) return nullptr;
    if (step_count >= int(steps.size())) steps.resize(steps.size() + room_step, TutorialStep{});
    TutorialStep* step = &steps[size_t(step_count++)];
    *step = TutorialStep{};
    return step;
}

void Tutorial::read_steps(FileTxt& file, const char* path) {
    steps.assign(first_room, TutorialStep{});
    step_count = 0;
    current_step = 0;
    TutorialStep* step = nullptr;  // the last step made
    bool text_open = false;
    bool refused = false;
    char line[max_line + 1];
    while (!file.is_eof()) {
        file.read_field(line, max_line);
        const char* values = nullptr;
        switch (read_tag(line, values)) {
            case Tag::message:
                step = add_step();
                text_open = step != nullptr;
                if (!step) {
                    if (!refused) err.msg("%s: more than %d steps; the rest are left out.", path, max_steps);
                    refused = true;
                    break;
                }
                append_text(step->text, values);
                Misc::squeeze_blanks(step->text, TutorialStep::text_size);
                break;
            case Tag::position:
                text_open = false;
                if (!step) break;
                step->x = read_number(values);
                step->y = read_number(values);
                break;
            case Tag::dimension:
                if (!step) break;
                step->width = read_number(values);
                step->height = read_number(values);
                step->height = text_height(*step);
                break;
            case Tag::hint:
                if (!step) break;
                for (int32_t& h : step->hint) h = read_number(values);
                break;
            case Tag::none:
                if (!text_open) break;
                append_text(step->text, "\n\n");
                append_text(step->text, line);
                break;
        }
    }
}

void Tutorial::set_up_lesson() {
    switch (lesson) {
        case 1:
            city_view.bottom_bar_page = 2;
            break;
        case 2:
        case 3:
        case 4:
            focus_restaurant(first_lesson_restaurant);
            break;
        case 6:
            focus_restaurant(chef_lesson_restaurant);
            if (Unit* chef = find_lesson_chef())
                chef->add_inventory_item(1, int16_t(ingred_res.find_ingredient("CAPER")), 100.0f, 100,
                                         100.0f);
            break;
        default:
            break;
    }
}

void Tutorial::clean_up_lesson() {
    switch (lesson) {
        case 4:
            bot_menu_bar.set_game_speed(1, 0);
            break;
        case 6:
            if (Unit* chef = find_lesson_chef())
                for (int n = chef->get_inventory_count(); n >= 1; --n) chef->remove_inventory_item(n);
            break;
        default:
            break;
    }
}

void Tutorial::focus_restaurant(const char* name) {
    const int record = restaurant_name_res.find_name(name);
    if (!record) return;
    // The player's restaurant of that name before a rival's.
    Firm* found = nullptr;
    for (int n = 1; n <= firm_array.size(); ++n) {
        Firm* f = firm_array.get(n);
        if (!f || f->get_name_record() != record) continue;
        if (!found || (f->get_group_id() == player_company && found->get_group_id() != player_company))
            found = f;
    }
    if (!found) return;
    city_view.enter_firm_floor(found->id, int16_t(found->get_first_storey()));
    mouse_cursor.select_shape(busy_shape);
    city_view.release_camera_follow(false);
    city_view.camera_go_to_occupier(found->id, true, false);
}
