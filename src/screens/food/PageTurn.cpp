// The food menu book's page turn: the two sides of the turning sheet are
// captured from the back buffer into textures of its own format when the
// turn starts, put on the page model's two page materials, and the model's
// animation turns the sheet over the still pages.
#include <strings.h>
#include <cstring>
#include <new>
#include <string>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/CameraSetting.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "game/characters/AnimationRes.h"
#include "platform/gfx/Device.h"
#include "screens/food/Food.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/BaseView.h"
#include "view/city/CityView.h"

namespace {

constexpr const char* model_folder = "MODEL\\";
// The owner kind of the page actor (the preview actions' table).
constexpr int page_owner_kind = 1;
// Kind 4 vertices: position, colour, then u and v.
constexpr size_t uv_offset = 16;

const Color white = Color().set(255, 255, 255, 255);

const Vector3 scene_low{-10, -10, -1000}, scene_high{50000, 50000, 3000};

// The region of both pages that a turn's drawings pass over.
constexpr int region_width = 545, region_height = 361;

bool can_capture() {
    return device_manager.get_device() && target_buf.is_initialized();
}

}  // namespace

float FdMenuIn::page_camera_distance(int screen_mode) {
    switch (screen_mode) {
        case 0:
            return 579.6f;
        case 1:
            return 727.0f;
        case 2:
            return 930.0f;
        default:
            return 0.0f;
    }
}

const char* FdMenuIn::get_turn_model(int32_t kind) {
    return kind == 1 || kind == 3 ? "PAGELR" : kind == 2 || kind == 4 ? "PAGERL" : nullptr;
}

int16_t FdMenuIn::get_turn_action(int32_t kind) {
    return kind == 1 || kind == 3 ? 2 : kind == 2 || kind == 4 ? 1 : 0;
}

void FdMenuIn::get_page_rect(bool right, int32_t rect[4]) {
    const int32_t cx = spine_x(), by = box_y();
    rect[0] = right ? cx : cx - 273;
    rect[1] = by - 5;
    rect[2] = rect[0] + page_width;
    rect[3] = rect[1] + page_height;
}

// -- Set-up --

void FdMenuIn::init_page_turn() {
    page_scene.init();
    if (!page_view) {
        page_view = new (std::nothrow) View3D;
        if (!page_view) err.mem();
        page_view->init();
        page_view->set_clear(0, 1, Color().set(0, 0, 0, 255));
    }
    if (!page_actors) {
        page_actors = new (std::nothrow) ActorList;
        if (!page_actors) err.mem();
    }
    page_actor = nullptr;
    if (!page_model) {
        page_model = new (std::nothrow) ActorDef;
        if (!page_model) err.mem();
    }
    page_view->set_viewport(&target_buf, &depth_buf, 0, 0, display_mode.width - 1, display_mode.height - 1);
    page_view->set_near_far(page_near, page_far, page_third);
    page_view->set_scene(&page_scene);
    CameraSetting camera;
    camera.target.z = page_camera_z;
    camera.heading = page_camera_heading;
    camera.pitch = 0;
    camera.distance = page_camera_distance(display_mode.screen_mode);
    page_view->set_camera(camera);
    turn_kind = 0;
    turn_start = sys.now;
}

void FdMenuIn::deinit_page_turn() {
    remove_page_actor();
    for (Texture2D** t : {&front_texture, &back_texture}) release(*t);
    delete page_model;
    page_model = nullptr;
    if (page_actors) page_actors->deinit();
    delete page_actors;
    page_actors = nullptr;
    if (page_view) page_view->deinit();
    delete page_view;
    page_view = nullptr;
    page_scene.deinit();
}

void FdMenuIn::reset_scene() {
    page_scene.clear(&scene_low, &scene_high);
}

void FdMenuIn::remove_page_actor() {
    if (page_model && page_model->is_loaded()) page_model->deinit();
    if (page_actor) {
        page_scene.remove_actor(page_actor);
        if (page_actors) page_actors->del(page_actor->get_list_number());
        page_actor = nullptr;
    }
    if (page_view) page_scene.clear();
}

void FdMenuIn::render_3d_view() {
    if (flag && page_view && page_view->can_render()) page_view->render();
}

// -- Timing --

float FdMenuIn::get_turn_duration(int32_t kind) const {
    if (!page_model || !page_model->is_loaded()) return 0;
    const AnimDef* d = page_model->get_anim_def();
    const AnimClip* clip = d ? d->get_animation(get_turn_action(kind) + 1) : nullptr;
    return clip ? clip->get_length() - turn_end_margin_ms : 0;
}

int FdMenuIn::is_turn_done() const {
    return get_turn_duration(turn_kind) <= float(sys.now - turn_start) ? 1 : 0;
}

void FdMenuIn::finish_turn() {
    if (page_model && page_model->is_loaded()) page_model->deinit();
    if (page_actor) {
        page_scene.remove_actor(page_actor);
        page_actors->del(page_actor->get_list_number());
        page_actor = nullptr;
    }
    const int32_t kind = turn_kind;
    turn_kind = 0;
    switch (kind) {
        case 1:
            current_page = int16_t(current_page - 2);
            break;
        case 2:
            current_page = int16_t(current_page + 2);
            break;
        case 3:
            current_page = 0;
            break;
        case 4:
            current_page = 1;
            break;
        default:
            break;
    }
}

void FdMenuIn::process_page_turn() {
    if (page_actor && page_actor->get_anim() && turn_kind >= 1 && turn_kind <= 4 && is_turn_done())
        finish_turn();
}

// -- Starting a turn --

void FdMenuIn::start_page_turn() {
    const char* name = get_turn_model(turn_kind);
    if (!name) return;
    const int set = animation_res.find_set(name);
    if (page_model->is_loaded()) page_model->deinit();
    if (page_actor) {
        page_scene.remove_actor(page_actor);
        page_actors->del(page_actor->get_list_number());
        page_actor = nullptr;
    }
    // A missing model is named and the page turns at once.
    const std::string path = std::string(model_folder) + name + ".AM1";
    if (!Misc::file_exists(path.c_str())) {
        err.msg("Error loading 3D Model : %s", path.c_str());
        finish_turn();
        return;
    }
    page_model->load_animated(model_folder, name, set);
    if (page_model->is_loaded()) {
        page_actor = page_actors->get(page_actors->add(page_model, false));
        page_actor->set_owner(page_owner_kind, nullptr);
        page_scene.add_actor(page_actor);
        page_actor->set_scene(&page_scene);
    }
    if (const float distance = page_camera_distance(display_mode.screen_mode); distance > 0) {
        CameraSetting camera;
        page_view->get_camera(&camera);
        camera.target.z = page_camera_z;
        camera.heading = page_camera_heading;
        camera.pitch = 0;
        camera.distance = distance;
        page_view->set_camera(camera);
    }
    if (const View3D* main = city_view.get_view(); main && main->width > 0)
        page_view->set_viewport(&target_buf, &depth_buf, main->x1, main->y1, main->x2, main->y2);

    // Both drawings pass over the book's region, which is put back after.
    bool pictures = false;
    if (page_actor && can_capture()) {
        gfx::Device* device = device_manager.get_device();
        gfx::SurfaceDesc desc;
        VgaBuf keep;
        gfx::Surface* s = nullptr;
        if (!gfx::failed(target_buf.get_surface()->get_desc(&desc)) &&
            !gfx::failed(device->create_image_surface(region_width, region_height, desc.format, &s))) {
            keep.attach_surface(s);
            s->release();
            const int32_t x = spine_x() - 273, y = box_y() - 5;
            const gfx::Rect region{x, y, x + region_width, y + region_height};
            const gfx::Point origin{0, 0}, corner{x, y};
            const gfx::Rect whole{0, 0, region_width, region_height};
            if (!gfx::failed(
                    device->copy_rects(target_buf.get_surface(), &region, 1, keep.get_surface(), &origin))) {
                capture_front_page();
                capture_back_page();
                device->copy_rects(keep.get_surface(), &whole, 1, target_buf.get_surface(), &corner);
                pictures = front_texture && back_texture;
            }
        }
    }
    // The sheet turns only with its pictures on both materials and an
    // animation that has the turn's clip; else the page turns at once.
    const AnimDef* anim = page_actor ? page_actor->get_anim() : nullptr;
    if (!pictures || !anim || !anim->get_animation(get_turn_action(turn_kind) + 1)) {
        finish_turn();
        return;
    }
    turn_start = sys.now;
    page_actor->set_action(get_turn_action(turn_kind), turn_start);
}

// -- The pictures --

Texture2D* FdMenuIn::capture_page(Texture2D* old, const int32_t rect[4]) {
    if (old) texture_array.release_texture(old);
    if (!can_capture()) return nullptr;
    Texture2D* t = texture_array.new_texture_2d();
    t->create(page_texture_width, page_texture_height, 1, target_buf.get_pixel_kind());
    gfx::Surface* level = nullptr;
    bool copied = false;
    if (t->texture && !gfx::failed(t->texture->get_surface_level(0, &level)) && level) {
        const gfx::Rect r{rect[0], rect[1], rect[2], rect[3]};
        const gfx::Point origin{0, 0};
        copied = !gfx::failed(
            device_manager.get_device()->copy_rects(target_buf.get_surface(), &r, 1, level, &origin));
        level->release();
    }
    if (copied) return t;
    texture_array.release_texture(t);
    return nullptr;
}

void FdMenuIn::capture_front_page() {
    const int32_t kind = turn_kind;
    turn_kind = 0;
    for (uint8_t layer : {1, 2, 4}) draw(layer, 0);
    turn_kind = kind;
    BaseView::flush_2d();
    const bool left = kind == 1 || kind == 3;
    int32_t rect[4];
    get_page_rect(!left, rect);
    front_texture = capture_page(front_texture, rect);
    if (!put_page_picture(front_texture, left ? "Page2" : "Page1", rect)) {
        release(front_texture);
    }
}

void FdMenuIn::draw_back_picture() {
    const int16_t by = box_y(), cx = spine_x();
    const ImageSet* set = back_style >= 0 && back_style <= 9 ? back_sets[back_style] : nullptr;
    Font* title = get_title_font(title_style);
    const Color colour = get_text_color(back_style);
    const FoodMenu* menu =
        menu_id && !food_menu_array.is_deleted(menu_id) ? food_menu_array.get(menu_id) : nullptr;
    const Firm* firm = menu ? menu->get_firm() : nullptr;
    const char* name = firm ? firm->get_name() : nullptr;
    const bool named = title && name && name[0];
    switch (turn_kind) {
        case 1:
            draw_background(7);
            draw_page(current_page - 1, 7, 0);
            break;
        case 2:
            draw_background(7);
            draw_page(current_page + 2, 7, 0);
            break;
        case 3:
            view_2d.draw_image(cx, int16_t(by - 5), "cover", set, white);
            if (named) title->draw_text_centered(cx + 35, by + 45, cx + 230, by + 125, name, colour);
            break;
        case 4:
            if (back_style == 8 || back_style == 9)
                view_2d.draw_image(cx, int16_t(by - 5), "pageleft", set, white);
            else
                view_2d.draw_image(cx, int16_t(by - 5), "BackIn", set, white, 0, 0, 0, 0, 0, 272, -1);
            if (named) title->draw_text_centered(cx + 35, by + 15, cx + 284, by + 75, name, colour);
            draw_page(1, 7, 1);
            break;
        default:
            break;
    }
}

void FdMenuIn::capture_back_page() {
    const int32_t kind = turn_kind;
    draw_back_picture();
    BaseView::flush_2d();
    int32_t rect[4];
    get_page_rect(kind != 2, rect);
    const char* material = kind == 1 || kind == 3 ? "Page1" : "Page2";
    back_texture = capture_page(back_texture, rect);
    if (!put_page_picture(back_texture, material, rect)) {
        release(back_texture);
    }
}

bool FdMenuIn::put_page_picture(Texture2D* picture, const char* material, const int32_t rect[4]) {
    if (!page_actor || !picture) return false;
    Plane* mesh = page_actor->get_mesh();
    if (!mesh) return false;
    mesh->set_vertex_kind(4);
    int found = -1;
    for (int m = 0; m < mesh->get_material_count() && found < 0; ++m) {
        const Texture* t = mesh->get_material(m)->textures[0];
        if (t && strcasecmp(t->name, material) == 0) found = m;
    }
    if (found < 0) return false;
    const float su = float(rect[2] - rect[0]) / float(page_texture_width);
    const float sv = float(rect[3] - rect[1]) / float(page_texture_height);
    int stride = 0;
    auto* vertices = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    const uint16_t* indices = mesh->get_indices();
    const uint16_t* materials = mesh->get_primitive_materials();
    if (!vertices || !indices || !materials) return false;
    // A vertex shared by several triangles is remapped once.
    std::vector<uint8_t> remapped(size_t(mesh->get_vertex_count()), 0);
    for (int i = 0; i < mesh->get_primitive_count(); ++i) {
        if (materials[i] != found || mesh->primitive_type(i) != 4) continue;
        for (int k = 0; k < 3; ++k) {
            const uint16_t v = indices[3 * i + k];
            if (v >= remapped.size() || remapped[v]) continue;
            remapped[v] = 1;
            float uv[2];
            uint8_t* at = vertices + size_t(v) * size_t(stride) + uv_offset;
            std::memcpy(uv, at, sizeof uv);
            uv[0] *= su;
            uv[1] = (uv[1] + 1) * sv;
            std::memcpy(at, uv, sizeof uv);
        }
    }
    Material* m = mesh->get_material(found);
    m->set_texture(0, picture);
    m->render_mode = 5;
    mesh->set_changed(Plane::all_changed);
    return true;
}
