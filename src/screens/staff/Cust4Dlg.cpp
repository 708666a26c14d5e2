#include "screens/staff/Cust4Dlg.h"

#include <algorithm>
#include <cstdio>

#include "core/text/CharPtr.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

constexpr Color white{255, 255, 255, 255};
constexpr Color black{0, 0, 0, 255};
constexpr Color yellow{255, 255, 0, 255};
constexpr int line_gap = 4;
// Wrapped texts are measured without a bottom.
constexpr int unlimited_y = 30000;
constexpr uint32_t max_frame_ms = 1000;

// The frame images of each box, in drawing order: the customer's "01" to
// "11", the chef's "12" to "22".
constexpr int frame_images = 11;

// The glyphs among the first n characters: the font's cut counts glyphs,
// and blanks and line feeds have none.
int glyphs_in(const std::string& text, int n) {
    int glyphs = 0;
    CharPtr p(text.c_str());
    for (int i = 0; i < n; ++i, p.next()) {
        const uint32_t ch = p.get_char();
        if (ch == 0) break;
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') ++glyphs;
    }
    return glyphs;
}

bool space_pressed() {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == ' ' &&
           mouse.key_repeat_count() == 1;
}

int16_t screen_height() {
    return int16_t(display_mode.height);
}

UnitChef* find_chef(int32_t id) {
    Unit* u = id > 0 ? unit_array.get(id) : nullptr;
    return u ? u->as_chef() : nullptr;
}

bool is_hidden(const Unit& u) {
    return (u.control_flags & Unit::flag_hidden_staff) != 0;
}

}  // namespace

Cust4Dlg::~Cust4Dlg() {
    // The texture cache may be gone by now.
    texture = nullptr;
}

int Cust4Dlg::init() {
    x1 = left;
    y1 = int16_t(screen_height() - bottom_margin);
    width = 400;
    height = 225;
    x2 = int16_t(x1 + width - 1);
    y2 = int16_t(y1 + height - 1);
    speed = typing_speed;
    hide_time = 0;
    records[0].reset();
    records[1].reset();
    mode = mode_typing;
    clicked = 0;
    dot_frame = 1;
    dot_stamp = 0;
    if (!font) font = &font_verdana;
    chef_select_button.create(0, 0, &customer_dialog_res, "chefUp", "chefDn", "chefHl", nullptr, 1, 0, 0, 1,
                              0, 0, -1, -1);
    for (FaceView& face : faces) face.init(0, customer_camera_distance);
    set_layout(left, int16_t(screen_height() - bottom_margin), min_width, customer_min_height, min_width,
               chef_min_height);
    return 1;
}

int Cust4Dlg::deinit() {
    release(texture);
    chef_select_button.deinit();
    records[0].reset();
    records[1].reset();
    for (FaceView& face : faces) face.deinit();
    return 1;
}

// ---- Texts and choices ----

DialogLine& Cust4Dlg::record_of(int side) {
    auto& r = records[side & 1];
    if (!r) r = std::make_unique<DialogLine>();
    return *r;
}

void Cust4Dlg::clear_dialog(int side) {
    records[side & 1].reset();
}

int Cust4Dlg::add_text(int side, int32_t unit, const char* text) {
    side &= 1;
    DialogLine& r = record_of(side);
    if (side == customer_side) {
        Unit* u = unit > 0 ? unit_array.get(unit) : nullptr;
        UnitCustomer* customer = u ? u->as_customer() : nullptr;
        if (customer) {
            const char* name = customer->get_name();
            r.speaker.assign(name ? name : "", 0, max_text);
            load_customer_figure(unit);
        }
        mode = mode_typing;
    } else {
        mode = mode_chef_turn;
    }
    r.text.assign(text ? text : "", 0, max_text);
    r.shown = 0;
    r.done = 0;
    r.visible = 1;
    r.answers.clear();
    r.chosen = 0;
    fit_text();
    return 1;
}

int Cust4Dlg::add_choice(const char* text, bool enabled, int side) {
    side &= 1;
    DialogLine& r = record_of(side);
    auto c = std::make_unique<DialogLine>();
    c->text.assign(text ? text : "", 0, max_text);
    c->x = int16_t(r.x + choice_indent);
    c->shown = float(c->get_length());
    c->visible = enabled ? 1 : 0;
    r.answers.push_back(std::move(c));
    r.shown = float(r.get_length());
    fit_text();
    mode = mode_chef_turn;
    return int(r.answers.size());
}

int Cust4Dlg::get_choice(int side) const {
    const DialogLine* r = records[side & 1].get();
    return r ? r->chosen : 0;
}

bool Cust4Dlg::is_done() const {
    if (!clicked) return false;
    for (const auto& r : records)
        if (r && !r->done) return false;
    return true;
}

bool Cust4Dlg::choice_fits(int side, const DialogLine& c) const {
    const Box& b = boxes[side & 1];
    const int margin = side == customer_side ? customer_room_margin : chef_room_margin;
    return c.y >= b.y && c.get_bottom() <= b.y + text_dy + (b.height - margin) - 1;
}

bool Cust4Dlg::choice_hit(const DialogLine& c) const {
    return mouse.single_click(c.x - choice_indent, c.y, c.get_right(), c.get_bottom(), 0) != 0;
}

bool Cust4Dlg::detect_choice(int side) {
    side &= 1;
    if (!clicked) return false;
    DialogLine* r = records[side].get();
    if (!r) return false;
    if (r->answers.empty() || r->chosen) return true;
    for (const auto& c : r->answers)
        if (c->visible && !c->done) return false;
    for (size_t i = 0; i < r->answers.size(); ++i) {
        const DialogLine& c = *r->answers[i];
        if (!c.visible || !choice_fits(side, c)) continue;
        if (choice_hit(c)) {
            r->chosen = int32_t(i + 1);
            return true;
        }
    }
    return false;
}

void Cust4Dlg::click_choice(int side, int n) {
    DialogLine* r = records[side & 1].get();
    if (!r || n < 1 || n > int(r->answers.size()) || !r->answers[size_t(n - 1)]->visible) return;
    r->chosen = n;
    clicked = 1;
}

void Cust4Dlg::press_on() {
    for (int side : {customer_side, chef_side}) {
        complete_side(side);
        if (DialogLine* r = records[side].get()) r->done = 1;
    }
    mode = records[chef_side] ? mode_chef_clicked : mode_chef_turn;
    clicked = 1;
}

void Cust4Dlg::complete_side(int side) {
    DialogLine* r = records[side & 1].get();
    if (!r) return;
    r->shown = float(r->get_length());
    for (auto& c : r->answers) c->shown = float(c->get_length());
}

// ---- Layout ----

const char* Cust4Dlg::chef_name() const {
    UnitChef* chef = find_chef(chosen_chef);
    return chef ? chef->get_staff_name() : nullptr;
}

int16_t Cust4Dlg::name_width(int side) const {
    if (!font || !font->is_loaded()) return 0;
    const char* name = nullptr;
    if (side == customer_side)
        name = records[0] ? records[0]->speaker.c_str() : nullptr;
    else
        name = chef_name();
    return name && *name ? font->get_text_width(name) : 0;
}

void Cust4Dlg::set_layout(int16_t x, int16_t y, int16_t cw, int16_t ch, int16_t fw, int16_t fh) {
    if (cw) boxes[0].width = cw;
    if (fw) boxes[1].width = fw;
    int16_t panel_width = std::max(boxes[0].width, boxes[1].width);
    const int16_t names = std::max(name_width(customer_side), name_width(chef_side));
    panel_width = std::max<int16_t>(panel_width, int16_t(names + min_width));
    boxes[0].width = boxes[1].width = panel_width;
    if (fh) boxes[1].height = std::max(fh, chef_min_height);
    if (ch) boxes[0].height = std::max(ch, customer_min_height);
    boxes[0].x = boxes[1].x = x;
    boxes[0].y = y;
    boxes[1].y = int16_t(y + boxes[0].height);
    x1 = x;
    y1 = y;
    width = panel_width;
    height = int16_t(boxes[0].height + boxes[1].height);
    x2 = int16_t(x + width - 1);
    y2 = int16_t(y + height - 1);
    for (int side : {customer_side, chef_side}) {
        if (DialogLine* r = records[side].get()) {
            r->width = int16_t(boxes[side].width - text_margin);
            for (auto& c : r->answers) c->width = int16_t(r->width - choice_indent);
        }
        const Box& b = boxes[side];
        faces[side].set_viewport(b.x + 13, b.y + 29, b.x + 81, b.y + 98);
    }
    chef_select_button.move(int16_t(x2 - 40), int16_t(boxes[1].y + 1), -1, -1, 0);
}

int Cust4Dlg::measure_side(int side) {
    DialogLine& r = *records[side];
    int needed = 0;
    auto lines_height = [this](const std::string& text, int wrap_width) {
        if (!font || !font->is_loaded() || text.empty()) return 0;
        int lines = 0;
        font->measure_text_wrapped(0, 0, wrap_width - 1, unlimited_y, text.c_str(), line_gap, &lines,
                                   nullptr);
        return lines * (font->line_height + line_gap);
    };
    r.height = 0;
    if (!r.text.empty()) {
        r.height = int16_t(lines_height(r.text, r.width - 1));
        needed += r.height + line_gap;
    }
    for (auto& c : r.answers) {
        if (!c->visible) continue;
        c->x = int16_t(r.x + choice_indent);
        c->y = int16_t(r.y + needed);
        c->height = int16_t(lines_height(c->text, c->width - 1));
        needed += c->height + line_gap;
    }
    return needed;
}

void Cust4Dlg::grow_upwards(int side) {
    y1 = int16_t(y1 - grow_step);
    boxes[0].y = int16_t(boxes[0].y - grow_step);
    if (side == customer_side) {
        boxes[0].height = int16_t(boxes[0].height + grow_step);
    } else {
        boxes[1].y = int16_t(boxes[1].y - grow_step);
        boxes[1].height = int16_t(boxes[1].height + grow_step);
        if (DialogLine* c = records[customer_side].get()) c->y = int16_t(c->y - grow_step);
    }
    DialogLine& r = *records[side];
    r.y = int16_t(r.y - grow_step);
}

void Cust4Dlg::fit_text() {
    const int16_t screen_width = int16_t(display_mode.width);
    set_layout(left, int16_t(screen_height() - bottom_margin), min_width, customer_min_height, min_width,
               chef_min_height);
    for (int side : {customer_side, chef_side, customer_side}) {
        DialogLine* r = records[side].get();
        if (!r) continue;
        Box& b = boxes[side];
        r->x = int16_t(b.x + text_dx);
        r->y = int16_t(b.y + text_dy);
        r->width = int16_t(b.width - text_margin);
        for (auto& c : r->answers) c->width = int16_t(r->width - choice_indent);
        for (;;) {
            const int room = b.height - (side == customer_side ? customer_room_margin : chef_room_margin);
            if (measure_side(side) <= room) break;
            if (r->width < screen_width - widest_text_margin) {
                b.width = int16_t(b.width + grow_step);
                width = std::max<int16_t>(int16_t(width + grow_step), b.width);
                r->width = int16_t(r->width + grow_step);
                for (auto& c : r->answers) c->width = int16_t(r->width - choice_indent);
                continue;
            }
            // At the top edge the box grows no further: the rest is cut.
            if (y1 - grow_step < 0) break;
            boxes[0].width = boxes[1].width = width = int16_t(screen_width - widest_box_margin);
            r->width = int16_t(screen_width - widest_box_margin - text_margin - 8);
            for (auto& c : r->answers) c->width = int16_t(r->width - choice_indent);
            grow_upwards(side);
        }
        set_layout(x1, y1, boxes[0].width, boxes[0].height, boxes[1].width, boxes[1].height);
    }
}

// ---- Faces ----

void Cust4Dlg::load_customer_figure(int32_t unit) {
    Unit* u = unit > 0 ? unit_array.get(unit) : nullptr;
    if (!u || !u->as_customer()) return;
    faces[customer_side].load(*u, true);
}

void Cust4Dlg::load_chef_figure() {
    UnitChef* chef = find_chef(chosen_chef);
    if (chef)
        faces[chef_side].load(*chef, false);
    else
        faces[chef_side].clear();
}

void Cust4Dlg::render_view() {
    if (!is_visible()) return;
    for (FaceView& face : faces) face.render();
}

// ---- Show, hide, per frame ----

void Cust4Dlg::show() {
    city_view.close_interfaces(true, true, false);
    Screen::show();
    chosen_chef = 0;
    if (Firm* firm = city_view.get_firm()) {
        // The main character speaks when there is one; else the last chef
        // of the staff list that is not hidden.
        int16_t fallback = 0;
        for (int n = firm->get_staff_count(); n >= 1 && !chosen_chef; --n) {
            Unit* u = firm->get_staff(n);
            UnitChef* chef = u ? u->as_chef() : nullptr;
            if (!chef || is_hidden(*u)) continue;
            if (chef->get_main_character()) chosen_chef = int16_t(u->unit_number);
            if (!fallback) fallback = int16_t(u->unit_number);
        }
        if (!chosen_chef) chosen_chef = fallback;
    }
    for (FaceView& face : faces) face.setup_scene();
    load_chef_figure();
    mode = mode_typing;
}

void Cust4Dlg::hide() {
    for (FaceView& face : faces) face.clear();
    hide_time = sys.now;
    clear_dialog(customer_side);
    clear_dialog(chef_side);
    clicked = 0;
    owner = nullptr;
    Panel::hide();
}

bool Cust4Dlg::release_owner(const void* o) {
    if (!o || o != owner) return false;
    customer_dialog_select_chef_panel.hide();
    hide();
    return true;
}

void Cust4Dlg::process() {
    mark();
    if (!release_due(is_shown(), hide_time)) return;
    release(texture);
    images_loaded = 0;
}

// ---- Input ----

int Cust4Dlg::on_detect(uint8_t flag) {
    clicked = 0;
    if (customer_dialog_select_chef_panel.is_visible() || flag) return 0;
    speed = typing_speed;
    if (chef_select_button.detect(0, 0, -1, 0, 0, 0)) {
        customer_dialog_select_chef_panel.show();
        return 1;
    }
    const int side = mode < mode_chef_turn ? customer_side : chef_side;
    DialogLine* r = records[side].get();
    if (!r || !(mouse.any_press(0) || space_pressed())) return 0;
    if (side == customer_side)
        mode = r->done ? mode_chef_turn : mode_customer_done;
    else
        mode = mode_chef_clicked;
    clicked = 1;
    complete_side(side);
    return 1;
}

// ---- Drawing ----

void Cust4Dlg::draw_frame(int side) {
    const Box& b = boxes[side];
    const int16_t x = b.x, y = b.y, r = b.right(), bt = b.bottom();
    const int16_t n = name_width(side);
    const int16_t low = side == customer_side ? 8 : 24;
    const int first = side == customer_side ? 1 : 1 + frame_images;
    char name[4];
    auto image = [&](int k) {
        std::snprintf(name, sizeof name, "%02d", first + k);
        return name;
    };
    const auto& set = customer_dialog_res;
    view_2d.draw_image(x, y, image(0), &set, white);
    view_2d.draw_image(int16_t(x + 16), y, image(1), &set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x + n + 16));
    view_2d.draw_image(int16_t(x + n + 16), y, image(2), &set, white);
    view_2d.draw_image(int16_t(x + n + 48), y, image(3), &set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(r - 64));
    view_2d.draw_image(int16_t(r - 63), y, image(4), &set, white);
    const int16_t mid = int16_t(y + 32), mid_bottom = int16_t(bt - low);
    view_2d.draw_image(x, mid, image(5), &set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, mid_bottom);
    view_2d.draw_image(int16_t(x + 16), mid, image(6), &set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(r - 64), mid_bottom);
    view_2d.draw_image(int16_t(r - 63), mid, image(7), &set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                       mid_bottom);
    const int16_t foot = int16_t(bt - low + 1);
    view_2d.draw_image(x, foot, image(8), &set, white);
    view_2d.draw_image(int16_t(x + 16), foot, image(9), &set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(r - 64));
    view_2d.draw_image(int16_t(r - 63), foot, image(10), &set, white);
    view_2d.draw_nine_part_frame(int16_t(x + 12), int16_t(y + 28), int16_t(x + 84), int16_t(y + 100),
                                 "preview", &set, white);
}

void Cust4Dlg::draw_marker(int side, uint8_t layer) {
    if (!(layer & 1)) return;
    const uint32_t now = Misc::get_time();
    if (now - dot_stamp > dot_step_ms) {
        dot_frame = int8_t(dot_frame % 3 + 1);
        dot_stamp = now;
    }
    const Box& b = boxes[side];
    const int16_t mx = int16_t(b.right() - 60);
    const int16_t my = int16_t(side == customer_side ? b.bottom() - 15 : b.bottom() - 33);
    const int16_t area_bottom = int16_t(side == customer_side ? b.bottom() + 1 : b.bottom() - 17);
    const bool over = mouse.in_area(mx, my, b.right() - 24, area_bottom) != 0;
    char name[16];
    std::snprintf(name, sizeof name, "dot%d%s", dot_frame, over ? "_hl" : "_up");
    view_2d.draw_image(mx, my, name, &customer_dialog_res, white);
}

void Cust4Dlg::type_text(DialogLine& line, uint8_t layer) {
    if (!(layer & 4) || !font) return;
    const int length = line.get_length();
    const int n = int(line.shown);
    if (n > 0)
        font->draw_text_wrapped(line.x, line.y, line.get_right(), line.get_bottom(), line.text.c_str(), black,
                                line_gap, 1, 1, 1, 2, 0, 1.0f, 1.0f, 0,
                                n >= length ? -1 : glyphs_in(line.text, n));
    if (line.done) return;
    line.shown += float(std::min(sys.frame_ms, max_frame_ms)) * speed / 1000.0f;
    // The tolerance keeps 500 float steps of 0.8 from falling short of 400.
    if (int(line.shown + 0.05f) >= length) {
        line.shown = float(length);
        line.done = 1;
    }
}

bool Cust4Dlg::draw_side(int side, uint8_t layer) {
    DialogLine& r = *records[side];
    type_text(r, layer);
    if (!r.done) return true;
    if (r.answers.empty()) {
        if (side == customer_side && mode == mode_typing) mode = mode_customer_done;
        if (side == chef_side || mode == mode_customer_done) draw_marker(side, layer);
        return true;
    }
    for (auto& c : r.answers) {
        if (!c->visible || !choice_fits(side, *c)) continue;
        type_text(*c, layer);
        if (!c->done) return false;
    }
    if (!(layer & 1)) return true;
    for (auto& c : r.answers) {
        if (!c->visible || !choice_fits(side, *c)) continue;
        const bool over = mouse.in_area(c->x - choice_indent, c->y, c->get_right(), c->get_bottom()) != 0;
        if (over)
            view_2d.draw_nine_part_frame(int16_t(c->x - 2), c->y, int16_t(c->get_right() + 2),
                                         c->get_bottom(), "selecba", &customer_dialog_res, white);
        view_2d.draw_image(int16_t(c->x - choice_indent), int16_t(c->y + 2), over ? "light_r" : "light_y",
                           &customer_dialog_res, white);
    }
    return true;
}

int Cust4Dlg::on_draw(uint8_t layer) {
    if (!texture) texture = texture_array.get_texture(texture_name, Texture::kind_2d);
    if (layer & 1)
        for (int side : {customer_side, chef_side}) draw_frame(side);
    if ((layer & 4) && font) {
        if (records[0] && !records[0]->speaker.empty())
            font->draw_text(boxes[0].x + 16, boxes[0].y + 6, records[0]->speaker.c_str(), yellow);
        if (const char* name = chef_name()) font->draw_text(boxes[1].x + 16, boxes[1].y + 6, name, yellow);
    }
    chef_select_button.draw(layer);
    if (records[customer_side] && !draw_side(customer_side, layer)) return 1;
    const bool chef_turn = mode == mode_chef_turn || mode == mode_chef_clicked;
    if (records[chef_side] && chef_turn && (!records[customer_side] || records[customer_side]->done))
        draw_side(chef_side, layer);
    return 1;
}
