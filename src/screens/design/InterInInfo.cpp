// The interior edit bar's information box: the selected entry's name,
// description, price, rating bars and restaurant kind, and the swatch of a
// room, wall or floor entry (its ready-made "!" picture, or the texture
// tiled into the "_alpha_T" mask's shape).
#include <algorithm>
#include <cstring>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "game/world/ItemSetRes.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "platform/gfx/Resource.h"
#include "screens/design/InterIn.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

constexpr int lift_down_type = 60, lift_up_type = 61;
constexpr int name_box_width = 200;
constexpr const char* mask_name = "_alpha_T";
constexpr int pixel_kind_argb = 11;

struct KindLook {
    const char* image;
    const char* (*title)();
};

// Restaurant kinds 0 steak, 1 French, 2 music, 3 seafood, 4 Italian.
const KindLook kind_looks[] = {
    {"steak", [] { return txt_basic.basic_theme_4(); }},
    {"french", [] { return txt_basic.basic_theme_1(); }},
    {"music", [] { return txt_basic.basic_theme_5(); }},
    {"seafood", [] { return txt_basic.basic_theme_3(); }},
    {"italian", [] { return txt_basic.basic_theme_2(); }},
};

const char* rating_label(int rating) {
    switch (rating) {
        case 1:
            return txt_inter.inter_interin_1();
        case 2:
            return txt_inter.inter_interin_4();
        default:
            return txt_inter.inter_interin_7();
    }
}

const char* rating_title(int rating) {
    switch (rating) {
        case 1:
            return txt_inter.inter_interin_2();
        case 2:
            return txt_inter.inter_interin_5();
        default:
            return txt_inter.inter_interin_8();
    }
}

const char* rating_text(int rating) {
    switch (rating) {
        case 1:
            return txt_inter.inter_interin_3();
        case 2:
            return txt_inter.inter_interin_6();
        default:
            return txt_inter.inter_interin_9();
    }
}

bool valid_item(int record) {
    return record >= 1 && record <= item_res.get_count();
}

// The price of a lift of the other kind, for a lift that has none.
int borrowed_lift_price(int item_type) {
    const int other = item_type == lift_up_type     ? lift_down_type
                      : item_type == lift_down_type ? lift_up_type
                                                    : 0;
    if (!other) return 0;
    const int record = item_res.pick_item_of_type(other);
    return record ? int(item_res.get_item(record)->price) : 0;
}

void add_bars(InterIn::EntryInfo& info, const int values[3], const bool present[3]) {
    for (int r = 0; r < 3 && info.bar_count < 2; ++r)
        if (present[r] && values[r] != 0) {
            info.bar_rating[info.bar_count] = r + 1;
            info.bar_value[info.bar_count] = values[r];
            ++info.bar_count;
        }
}

// A 32-bit picture's pixels, rows from the top; false for any other format.
struct Locked {
    gfx::Texture* texture = nullptr;
    gfx::LockedRect rect;
    uint32_t width = 0, height = 0;
    bool lock(Texture* t, uint32_t flags) {
        if (!t || t->kind != Texture::kind_2d) return false;
        gfx::Texture* device = static_cast<Texture2D*>(t)->texture;
        gfx::SurfaceDesc desc;
        if (!device || gfx::failed(device->get_level_desc(0, &desc))) return false;
        if (desc.format != gfx::FMT_A8R8G8B8 && desc.format != gfx::FMT_X8R8G8B8) return false;
        if (gfx::failed(device->lock_rect(0, &rect, nullptr, flags)) || !rect.bits) return false;
        texture = device;
        width = desc.width;
        height = desc.height;
        return true;
    }
    uint32_t* row(uint32_t y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rect.bits) + size_t(y) * size_t(rect.pitch));
    }
    ~Locked() {
        if (texture) texture->unlock_rect(0);
    }
};

}  // namespace

void InterIn::average_set_ratings(const ItemSet& set, int values[3], bool present[3]) {
    int counts[3] = {};
    for (int r = 0; r < 3; ++r) values[r] = 0, present[r] = false;
    const int members = std::clamp<int>(set.item_count, 0, ItemSet::max_items);
    for (int i = 0; i < members; ++i) {
        if (!valid_item(set.items[i].item)) continue;
        const ItemInfo& item = *item_res.get_item(set.items[i].item);
        for (int r = 0; r < 3; ++r) {
            if (item.rating[r] == 0) continue;
            const int k = ++counts[r];
            values[r] = (values[r] * (k - 1) + item.rating[r]) / k;
            present[r] = true;
        }
    }
}

InterIn::EntryInfo InterIn::entry_info() const {
    const Button* selected = selected_item_button();
    return selected ? describe(category_value(), group_value(), selected->get_user_value()) : EntryInfo{};
}

InterIn::EntryInfo InterIn::describe(int category, int group, int value) {
    EntryInfo info;
    info.shown = true;
    if (category == 1 && value >= 1 && value <= item_set_res.get_set_count()) {
        const ItemSet& set = *item_set_res.get_set(value);
        info.name = set.name;
        info.description = set.description && *set.description ? set.description : "NIL";
        info.price = int(set.get_total_value());
        int values[3];
        bool present[3];
        average_set_ratings(set, values, present);
        add_bars(info, values, present);
        info.kind = set.restaurant_kind;
    } else if ((category == 2 || category == 3 || (category >= 6 && category <= 8)) && valid_item(value)) {
        const ItemInfo& item = *item_res.get_item(value);
        if (item.name[0]) {
            info.name = item.name;
        } else {
            const ItemClassInfo* c = item.item_class >= 1 && item.item_class <= item_res.get_class_count()
                                         ? item_res.get_class(item.item_class)
                                         : nullptr;
            const ItemTypeInfo* t = item_res.get_type_of_item(value);
            info.name = std::string(c ? c->name : "") + " - " + (t ? t->name : "");
        }
        info.description = item.description[0] ? item.description : item.code;
        info.price = int(item.price);
        if (info.price == 0) info.price = borrowed_lift_price(item.item_type);
        const int values[3] = {item.rating[0], item.rating[1], item.rating[2]};
        const bool present[3] = {true, true, true};
        add_bars(info, values, present);
        info.kind = item.restaurant_kind;
    } else if ((category == 4 || category == 9) && group == group_rooms && value >= 1 &&
               value <= room_res.count()) {
        const RoomInfo& room = *room_res.get(value);
        info.name = info.description = room.name;
        info.price = room.price;
        info.swatch = true;
    } else if ((category == 4 || category == 9) && (group == group_walls || group == group_floors)) {
        const TextureRes& res = group == group_walls ? wall_texture_res : floor_texture_res;
        if (value >= 1 && value <= res.count()) {
            const TextureRecord& t = *res.get_texture(value);
            info.name = info.description = t.display_name[0] ? t.display_name : t.name;
            info.kind = t.restaurant_kind;
            info.swatch = true;
        }
    } else {
        info.shown = false;
    }
    return info;
}

const char* InterIn::title_of(int mode) {
    switch (mode) {
        case open_floor:
            return txt_inter.inter_interin_10();
        case 1:
            return txt_inter.inter_interin_11();
        case 2:
            return txt_inter.inter_interin_12();
        case 3:
            return txt_inter.inter_interin_13();
        default:
            return nullptr;
    }
}

void InterIn::release_swatch() {
    release(swatch_texture);
}

void InterIn::draw_entry_info(uint8_t layer) {
    const EntryInfo info = entry_info();
    if (!info.shown) return;
    const int line_height = font_verdana.get_lines_height(0) + 2;
    font_verdana.get_text_width(info.name.c_str(), -1, name_box_width);
    const int name_lines = std::max(1, Font::text_lines);
    const int d = y1 + 44 + name_lines * line_height;
    if (!description_ready) {
        int total = 0, per_page = 0;
        font_verdana.measure_text_wrapped(x1 + 120, y1 + 44, x1 + 319, y1 + 71, info.name.c_str(), 2, &total,
                                          &per_page);
        const int shown_name_lines = total;
        font_verdana.measure_text_wrapped(x1 + 120, d + 5, x1 + 319, y1 + 159, info.description.c_str(), 2,
                                          &total, &per_page);
        description_scroll_bar.deinit();
        description_scroll_bar.init(int16_t(x1 + 325), int16_t(d), int16_t(x1 + 334), int16_t(y2 - 41),
                                    std::max(1, 6 - shown_name_lines), draw_scroll_bar, 0, 1, 1);
        description_scroll_bar.set_range(0, total - 1, 0);
        description_ready = 1;
    }
    if (layer & 4) {
        if (const char* title = title_of(edit_mode)) font_verdana.draw_text(x1 + 13, y1 + 4, title, white);
        font_verdana.draw_text_wrapped(x1 + 120, y1 + 44, x1 + 319, d, info.name.c_str(), white, 2, 1);
        font_verdana.draw_text_wrapped(x1 + 120, d + 5, x1 + 319, y2 - 41, info.description.c_str(), white, 2,
                                       int(description_scroll_bar.get_position()) + 1);
        if (info.price != 0)
            font_verdana.draw_text(x1 + 36, y1 + 145, Misc::format_number(info.price, 1), white);
        for (int k = 0; k < info.bar_count; ++k)
            font_verdana.draw_text(x1 + 120 + 105 * k, y2 - 40, rating_label(info.bar_rating[k]), white);
    }
    if (!(layer & 1)) return;
    if (info.price != 0) view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 144), "dollar", image_set, white);
    view_2d.draw_image(int16_t(x1 + 120), int16_t(d), "white_ln", image_set, white);
    view_2d.draw_image(int16_t(x1 + 120), int16_t(y2 - 41), "white_ln", image_set, white);
    for (int k = 0; k < info.bar_count; ++k) {
        const int16_t x = int16_t(x1 + 120 + 105 * k);
        view_2d.draw_image(x, int16_t(y2 - 27), "aback", image_set, white);
        const int w = bar_width(info.bar_value[k]);
        if (w > 0)
            view_2d.draw_image(int16_t(x + 1), int16_t(y2 - 26), "abar", image_set, white, 0, 0, 0, 0, 0,
                               int16_t(w - 1), -1);
        const std::string text =
            std::string(rating_text(info.bar_rating[k])) + " " + std::to_string(info.bar_value[k]) + "%";
        help.set_item_text(x, int16_t(y2 - 27), int16_t(x + 94), int16_t(y2 - 18),
                           rating_title(info.bar_rating[k]), text.c_str());
    }
    if (info.swatch) {
        std::string label = selected_item_button()->get_caption();
        if (!label.empty() && label.find_first_of("\\/:") == std::string::npos &&
            label.find("..") == std::string::npos) {
            const std::string bare = label.substr(1);
            label[0] = '!';
            if (Texture* ready = texture_array.get_texture(label.c_str(), Texture::kind_2d)) {
                view_2d.draw_texture(int16_t(x1 + 17), int16_t(y1 + 41), ready, white, 0, 0, 0);
                texture_array.release_texture(ready);
            } else {
                draw_swatch(x1 + 17, y1 + 41, x1 + 108, y1 + 132, bare.c_str());
            }
        }
    }
    const bool known_kind = info.kind >= 0 && info.kind < int(std::size(kind_looks));
    if (known_kind)
        view_2d.draw_image(int16_t(x1 + 85), int16_t(y1 + 41), kind_looks[info.kind].image, image_set, white);
    help.set_item_text(int16_t(x1 + 85), int16_t(y1 + 41), int16_t(x1 + 108), int16_t(y1 + 64),
                       known_kind ? kind_looks[info.kind].title() : "", "");
}

bool InterIn::composite_swatch(Texture* source, Texture* mask, Texture2D* out) {
    Locked src, msk;
    if (!src.lock(source, gfx::LOCK_READONLY) || !msk.lock(mask, gfx::LOCK_READONLY)) return false;
    if (src.width == 0 || src.height == 0) return false;
    out->create(int(msk.width), int(msk.height), 1, pixel_kind_argb);
    Locked dst;
    if (!dst.lock(out, 0) || dst.width != msk.width || dst.height != msk.height) return false;
    for (uint32_t y = 0; y < msk.height; ++y) {
        const uint32_t* m = msk.row(y);
        const uint32_t* s = src.row(y % src.height);
        uint32_t* o = dst.row(y);
        for (uint32_t x = 0; x < msk.width; ++x)
            o[x] = (m[x] & 0xFF000000u) | (s[x % src.width] & 0x00FFFFFFu);
    }
    return true;
}

void InterIn::draw_swatch(int a, int b, int c, int d, const char* name) {
    if (!swatch_texture) {
        Texture* source = texture_array.get_texture(name, Texture::kind_2d);
        if (!source) return;
        if (Texture* mask = texture_array.get_texture(mask_name, Texture::kind_2d)) {
            Texture2D* own = texture_array.new_texture_2d();
            if (composite_swatch(source, mask, own))
                swatch_texture = own;
            else
                texture_array.release_texture(own);
            texture_array.release_texture(mask);
        } else {
            view_2d.draw_texture(int16_t(a), int16_t(b), source, white, 0, 0, 0, -1, -1, -1, -1, 0,
                                 int16_t(c), int16_t(d));
        }
        texture_array.release_texture(source);
    }
    if (swatch_texture) view_2d.draw_texture(int16_t(a), int16_t(b), swatch_texture, white, 0, 0, 0);
}
