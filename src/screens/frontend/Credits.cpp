#include "screens/frontend/Credits.h"

#include <strings.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/device/Light.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/BoneTree.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/CameraSetting.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "screens/frontend/MainMenu.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

// The camera heights frame the kit's characters, about 44 units tall.
const CreditRecord credits_table[7] = {
    {0, "", "", "", 0, 0, "", 0},
    {0, "name1", "back1", "ARMAND", 22.0f, 3, "role1", 0},
    {0, "name2", "back2", "DELIA", 20.0f, 3, "", 1},
    {1, "name3", "back3", "GUIDO", 24.0f, 3, "role3", 195},
    {1, "name4", "back4", "CHEF_003", 21.0f, 3, "", 2},
    {2, "name5", "back5", "MAESTRO", 23.0f, 3, "role5", 4},
    {2, "name6", "back6", "MIRABEL", 22.0f, 3, "", 3},
};

const CreditPhaseTime credit_phase_times[6] = {{0, 0}, {1, 3000}, {2, 2500}, {3, 4000}, {4, 2500}, {5, 3000}};

// The second name is also the model of the character who holds the item.
const char credit_show_animations[2][21] = {"SandBox2", "MAESTRO"};

namespace {

constexpr int character_owner_kind = 11;
constexpr int particle_owner_kind = 1;
constexpr int item_type_effect = 'E';
const char* const page_texture_names[Credits::page_count] = {"Credits0", "Credits1", "Credits2", "Credits3"};

Color white() {
    return Color().set(255, 255, 255, 255);
}

uint32_t now_ms() {
    return Misc::get_time();
}

}  // namespace

// ---- pages -------------------------------------------------------------------

Texture* CreditPage::acquire() {
    if (!texture) texture = texture_array.get_texture(page_texture_names[number], Texture::kind_2d);
    last_use = sys.now;
    return texture;
}

void CreditPage::release() {
    if (texture) texture->release();
    texture = nullptr;
}

// ---- layout ------------------------------------------------------------------

Credits::Layout Credits::layout(int w, int h, bool has_label) {
    Layout l{};
    l.ox = (w - 800) >> 1;
    l.oy = (h - 600) >> 1;
    const int shift = has_label ? 0 : no_label_shift;
    l.window_x1 = l.ox + 50 + shift;
    l.window_y1 = l.oy + 178;
    l.window_x2 = l.ox + 417 + shift;
    l.window_y2 = l.oy + 481;
    l.name_x = l.ox + 32 + shift;
    l.name_y = l.oy + 160;
    l.slide = l.ox + 600;
    return l;
}

Credits::Layout Credits::current_layout() const {
    const bool label = record >= 1 && record <= record_count && credits_table[record].label_image[0];
    return layout(display_mode.width, display_mode.height, label);
}

int Credits::image_width(const ImageSet* set, const char* name) {
    const ImageEntry* e = set ? set->find(name) : nullptr;
    if (!e) return 0;
    return (((e->rotation % 4) + 4) % 4) & 1 ? e->height : e->width;
}

int32_t Credits::phase_duration() const {
    return phase >= 0 && phase <= 5 ? credit_phase_times[phase].duration_ms : 0;
}

// ---- life --------------------------------------------------------------------

// Game unload closed it already; nothing is freed twice.
Credits::~Credits() {
    if (is_active()) close();
}

int Credits::init() {
    for (int n = 0; n < page_count; ++n) {
        pages[n].number = int8_t(n);
        pages[n].image_set = &credits_screen_res[n];
        pages[n].texture = nullptr;
        pages[n].last_use = 0;
    }
    if (!saved_camera) saved_camera = new CameraSetting;
    if (!scene) {
        scene = new Scene;
        scene->init();
        const Vector3 low{-10, -10, -1000}, high{50000, 50000, 3000};
        scene->clear(&low, &high);
    }
    if (!view) {
        view = new View3D;
        view->init();
        view->set_clear(0, 1, Color().set(0, 0, 0, 255));
        view->set_scene(scene);
        view->set_near_far(8.0f, 2056.0f, 2056.0f);
    }
    if (!actors) actors = new ActorList;
    Light* light = scene->add_light();
    light->create(Light::AMBIENT);
    light->settings.colour.set(240, 240, 240, 255);
    light->set_changed();
    item = int16_t(item_res.pick_item_of_type(item_type_effect));
    record = 0;
    phase = 0;
    return 1;
}

int Credits::deinit() {
    remove_record_actors();
    if (actors) {
        actors->deinit();
        delete actors;
        actors = nullptr;
    }
    if (view) {
        view->deinit();
        delete view;
        view = nullptr;
    }
    if (scene) {
        scene->deinit();
        delete scene;
        scene = nullptr;
    }
    for (CreditPage& p : pages) {
        p.image_set = nullptr;
        p.release();
    }
    delete saved_camera;
    saved_camera = nullptr;
    return 1;
}

// ---- show and hide -----------------------------------------------------------

void Credits::show() {
    Screen::show();
    top_menu_bar.hide();
    bot_menu_bar.hide();
    sys.pause();
    if (saved_camera) {
        main_view.get_camera(saved_camera);
        CameraSetting below = *saved_camera;
        below.target = Vector3{0, 0, -1000};
        below.heading = 0;
        below.pitch = float(M_PI / 2);
        below.distance = 10.0f;
        main_view.set_camera(below);
    }
    for (const char* name : credit_show_animations)
        if (AnimDef* def = animation_res.find_animation(name, nullptr, nullptr))
            game.play_animation(Game::animation_list_kind, def);
    mouse.hide_cursor();
    record = 0;
    phase = 0;
}

void Credits::hide() {
    // Only a shown screen gives the title, the bars and the game back: a
    // hide of every screen (closing, tests) must not resume a paused game.
    const bool was_shown = is_shown();
    Screen::hide();
    if (!was_shown) return;
    // The character's model may be released while the screen is hidden.
    remove_record_actors();
    main_menu.prepare();
    main_menu.show();
    top_menu_bar.show();
    bot_menu_bar.show();
    sys.resume();
    if (saved_camera) main_view.set_camera(*saved_camera);
    for (const char* name : credit_show_animations)
        if (AnimDef* def = animation_res.find_animation(name, nullptr, nullptr))
            game.stop_animation(Game::animation_list_kind, def, true);
    mouse.show_cursor();
}

// ---- records -----------------------------------------------------------------

void Credits::start_if_needed() {
    if (record == 0 || phase == 0) next_phase();
}

void Credits::next_phase() {
    const uint32_t now = now_ms();
    ++phase;
    if (record == 0) phase = 6;
    if (phase > 5) {
        phase = 1;
        ++record;
        remove_record_actors();
        if (record > closing_record) {
            hide();
        } else if (record <= record_count) {
            set_record_model(record);
            if (view) {
                CameraSetting camera;
                camera.target = Vector3{0, 0, credits_table[record].camera_height};
                camera.heading = 1.68f;
                camera.pitch = 0;
                camera.distance = 50.0f;
                view->set_camera(camera);
                const Layout l = current_layout();
                view->set_viewport(&target_buf, &depth_buf, l.window_x1, l.window_y1, l.window_x2,
                                   l.window_y2);
            }
        }
        record_start = now;
    }
    phase_start = now;
}

void Credits::set_record_model(int r) {
    if (!scene || !actors) return;
    const CreditRecord& row = credits_table[r];
    const int number = model_res.find_unique_model(row.model, 0);
    UniqueModel* unique = number ? model_res.get_unique_model(number) : nullptr;
    ActorDef* def = unique ? unique->get_model() : nullptr;
    if (!def) return;
    character = actors->get(actors->add(def, false));
    character->set_owner(character_owner_kind, unique);
    if (character->get_anim()) character->set_action(row.action, sys.now);
    scene->add_actor(character);
    character->set_scene(scene);
    if (strcasecmp(row.model, credit_show_animations[1]) == 0) {
        attach_held_item();
        load_particle_script();
    }
}

void Credits::attach_held_item() {
    if (item < 1 || item > item_res.get_count() || !character) return;
    ItemInfo* info = item_res.get_item(item);
    ActorDef* def = info->get_model();
    if (!def) return;
    held_item = actors->get(actors->add(def, false));
    held_item->set_owner(ItemInfo::actor_kind, info);
    const ActorDef* body = character->get_def();
    const ModelData* model = body ? body->get_model() : nullptr;
    const BoneTree* bones = model ? model->get_bones() : nullptr;
    const Plane* mesh = character->get_mesh();
    const int bone = bones ? bones->find_bone(2) : BoneTree::none;
    if (mesh && bone >= 0 && bone < mesh->get_frame_count() && held_item->get_node())
        held_item->get_node()->set_parent(mesh->get_frame(bone));
    scene->add_actor(held_item);
    held_item->set_scene(scene);
}

void Credits::load_particle_script() {
    if (!held_item) return;
    const ItemInfo* info = item_res.get_item(item);
    // The name comes from the item table: only a plain name of the folder.
    if (!info->particle_script[0] || !ModelHeadBodyRes::is_plain_name(info->particle_script)) return;
    const std::string path = std::string("SCRIPT\\PSCRIPT\\") + info->particle_script + ".TXT";
    auto* emitter = new ParticleEmitter;
    emitter->init();
    {
        File f;
        f.open(path.c_str());
        const int32_t size = f.size();
        std::vector<char> text(size_t(size > 0 ? size : 0) + 1, 0);
        if (size > 0 && !f.read(text.data(), uint32_t(size))) text.assign(1, 0);
        emitter->compile(text.data());
        f.close();
    }
    emitter->set_active();
    particle_offset = emitter->get_position();
    auto* def = new ActorDef;
    def->create_from_plane(emitter->get_plane(), nullptr);
    if (Plane* plane = emitter->get_plane())
        for (int i = 0; i < plane->get_material_count(); ++i) {
            Material* m = plane->get_material(i);
            m->diffuse = (m->diffuse & 0x00FFFFFFu) | uint32_t(info->particle_alpha) << 24;
        }
    particles = actors->get(actors->add(def, true));
    particles->set_attachment(emitter);
    particles->set_owner(particle_owner_kind, nullptr);
    scene->add_actor(particles);
    particles->set_scene(scene);
}

void Credits::remove_record_actors() {
    if (scene) scene->remove_all_actors();
    for (Actor** a : {&particles, &held_item, &character}) {
        if (*a && actors) actors->del((*a)->get_list_number());
        *a = nullptr;
    }
}

void Credits::update_particles() {
    if (!particles || !held_item) return;
    ParticleEmitter* emitter = particles->get_emitter();
    if (!emitter) return;
    const float* a = item_res.get_item(item)->particle_anchor;
    Vector3 anchor{particle_offset.x + a[0], particle_offset.y + a[1], particle_offset.z + a[2]};
    Matrix world = held_item->get_world_matrix();
    point_transform(anchor, world);
    emitter->set_position(anchor);
    emitter->update(float(sys.frame_ms) / 1000.0f, view);
}

// ---- frame -------------------------------------------------------------------

void Credits::process() {
    mark();
    for (CreditPage& p : pages)
        if (p.texture && sys.now - p.last_use > release_delay_ms) p.release();
    if (!is_visible()) return;
    start_if_needed();
    if (record == closing_record) return;
    if (now_ms() - phase_start > uint32_t(phase_duration())) next_phase();
}

int Credits::on_detect(uint8_t) {
    start_if_needed();
    if (mouse.key_char == 27) {
        hide();
        return 1;
    }
    return 0;
}

void Credits::draw_picture(int page_number, int16_t x, int16_t y, const char* name) {
    CreditPage& p = pages[page_number];
    p.acquire();
    view_2d.draw_image(x, y, name, p.image_set, white());
}

void Credits::slide_picture(int page_number, uint32_t start, uint32_t duration, int from_x, int from_y,
                            int to_x, int to_y, const char* name) {
    CreditPage& p = pages[page_number];
    p.acquire();
    view_2d.draw_image_slide(start, duration, int16_t(from_x), int16_t(from_y), int16_t(to_x), int16_t(to_y),
                             name, p.image_set, white(), 0, 2, 0, -1, -1, -1, -1, 0, -1, -1);
}

// The background picture as the phase places it: rising in, still, or
// leaving to the left.
void Credits::draw_background(const Layout& l) {
    const CreditRecord& row = credits_table[record];
    const int bx = l.window_x1, by = l.window_y1;
    const uint32_t duration = uint32_t(phase_duration());
    if (phase == 1)
        slide_picture(row.page, phase_start, duration, bx, by + l.slide, bx, by, row.background_image);
    else if (phase == 5)
        slide_picture(row.page, phase_start, duration, bx, by, bx - l.slide, by, row.background_image);
    else
        draw_picture(row.page, int16_t(bx), int16_t(by), row.background_image);
}

int Credits::on_draw(uint8_t layer) {
    start_if_needed();
    if (!(layer & 1)) return 1;
    const int w = display_mode.width, h = display_mode.height;
    view_2d.draw_quad(0, 0, int16_t(w - 1), int16_t(h - 1), Color().set(0, 0, 0, 255), nullptr, 0, 0, 0, -1,
                      -1, -1, -1, 0);
    if (record < 1 || record > record_count) return 1;
    const Layout l = current_layout();
    draw_background(l);
    const CreditRecord& row = credits_table[record];
    if (row.label_image[0])
        slide_picture(row.label_page, record_start, 15000, l.ox + 500, l.oy + 800, l.ox + 500, l.oy - 350,
                      row.label_image);
    return 1;
}

void Credits::render_3d_view() {
    if (!is_active() || !is_visible()) return;
    start_if_needed();
    if (record < 1 || record > record_count || phase == 1 || phase == 5) return;
    update_particles();
    if (view && view->can_render()) view->render();
}

void Credits::draw_top(uint8_t layer) {
    if (!is_active() || !is_visible()) return;
    start_if_needed();
    if (!(layer & 1)) return;
    const int w = display_mode.width, h = display_mode.height;
    const Layout l = current_layout();
    const char* logo = "ZMLogo";
    const int logo_x = (w - image_width(pages[logo_page].image_set, logo)) / 2;
    if (record == closing_record) {
        // Once past the bottom it is not drawn at all, so y never wraps.
        const double y = logo_y(l.oy, double(now_ms() - record_start));
        if (y <= h + 50) draw_picture(logo_page, int16_t(logo_x), int16_t(y), logo);
        while (logo_y(l.oy, double(now_ms() - record_start)) > h + 50 && is_visible()) next_phase();
        return;
    }
    if (record < 1 || record > record_count) return;
    const CreditRecord& row = credits_table[record];
    const uint32_t now = now_ms();
    const uint32_t duration = uint32_t(phase_duration());
    float t = duration ? float(now - phase_start) / float(duration) : 1.0f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const int x1 = l.window_x1, y1 = l.window_y1, x2 = l.window_x2, y2 = l.window_y2;
    switch (phase) {
        case 1: {
            const int down = int(float(l.slide) * (1 - t));
            view_2d.draw_quad(int16_t(x1), int16_t(y1 + down), int16_t(x2), int16_t(y2 + down),
                              Color().set(34, 34, 34, 255), nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
            break;
        }
        case 2:
            view_2d.draw_quad(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2),
                              Color().set(34, 34, 34, uint8_t((1 - t) * 255)), nullptr, 0, 0, 0, -1, -1, -1,
                              -1, 0);
            break;
        case 4: {
            CreditPage& p = pages[row.page];
            p.acquire();
            view_2d.draw_image_fade_in(phase_start, duration, int16_t(x1), int16_t(y1), row.background_image,
                                       p.image_set, white(), 0, 2, 0, -1, -1, -1, -1, 0, -1, -1, 0);
            break;
        }
        case 5:
            draw_background(l);
            break;
        default:
            break;
    }
    if (phase == 1)
        slide_picture(row.page, phase_start, duration, l.name_x, l.name_y + l.slide, l.name_x, l.name_y,
                      row.name_image);
    else if (phase == 5)
        slide_picture(row.page, phase_start, duration, l.name_x, l.name_y, l.name_x - l.slide, l.name_y,
                      row.name_image);
    else
        draw_picture(row.page, int16_t(l.name_x), int16_t(l.name_y), row.name_image);
    if (row.label_image[0]) {
        draw_picture(logo_page, int16_t(l.ox + 450), int16_t(l.oy - 100), "FaderTop");
        draw_picture(logo_page, int16_t(l.ox + 450), int16_t(l.oy + 520), "FaderBot");
    }
    draw_picture(logo_page, int16_t(logo_x), int16_t(l.oy + 30), logo);
}
