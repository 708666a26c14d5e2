#include "screens/staff/FaceView.h"

#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/CameraSetting.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "screens/ModelPreview.h"
#include "system/Sys.h"
#include "unit/Unit.h"

namespace {

constexpr uint32_t black_argb = 0xFF000000;

}  // namespace

void FaceView::init(float camera_x, float camera_distance) {
    preview.init(0, camera_distance);
    CameraSetting camera;
    camera.target = Vector3{camera_x, 0, camera_z};
    camera.heading = camera_heading;
    camera.distance = camera_distance;
    preview.set_camera(camera);
}

void FaceView::deinit() {
    clear();
    preview.deinit();
}

void FaceView::set_viewport(int x1, int y1, int x2, int y2) {
    preview.set_viewport(x1, y1, x2, y2);
}

void FaceView::set_start_action(int a, bool random) {
    action = a;
    random_start = random;
}

void FaceView::setup_scene() {
    if (!preview.get_scene()) return;
    clear();
    preview.clear_scene(true);
    preview.add_ambient_light(0xFFFFFFFF);
}

Actor* FaceView::add_actor(void* owner, int kind, void* model) {
    Actor* a = preview.add_actor(static_cast<ActorDef*>(model), kind, owner);
    if (!a) return nullptr;
    // Black specular without power, as the figures' own look.
    ModelPreview::flatten_materials(*a, black_argb, 0);
    start_action(*a);
    return a;
}

void FaceView::start_action(Actor& a) const {
    AnimDef* anim = a.get_anim();
    if (!anim) return;
    if (!random_start) {
        a.set_action(action, sys.now);
        return;
    }
    start_at_random(a, action);
}

void FaceView::start_at_random(Actor& a, int action) {
    AnimDef* anim = a.get_anim();
    if (!anim) return;
    int clip = 0, linked = 0;
    anim->find_action(&clip, &linked, action, a.get_owner_kind(), &a);
    const AnimClip* c = anim->get_animation(clip, linked);
    const int length = c ? int(c->get_length()) : 0;
    a.set_action(action, uint32_t(length > 0 ? misc.random(length) : 0));
}

bool FaceView::dress_body(Actor& figure, int texture_record) {
    Plane* mesh = figure.get_mesh();
    if (!mesh || texture_record < 1 || texture_record > model_res.texture_count()) return false;
    Texture* texture =
        texture_array.get_texture(model_res.get_texture(texture_record)->texture_name, Texture::kind_2d);
    if (!texture) return false;
    for (int i = 0; i < mesh->get_material_count(); ++i)
        if (Material* m = mesh->get_material(i); m->textures[0]) m->set_texture(0, texture);
    texture_array.release_texture(texture);
    return true;
}

void FaceView::load(const Unit& unit, bool customer) {
    Unit& u = const_cast<Unit&>(unit);
    const bool own = unit.has_own_model();
    Figure f;
    f.model = unit.get_body_model();
    f.owner = &u;
    f.kind = own ? kind_unique : kind_body;
    const int16_t unique = unit.look.unique_model, body_n = unit.look.body;
    if (own && unique >= 1 && unique <= model_res.unique_count())
        f.unique_record = model_res.get_unique_model(unique);
    if (!own && body_n >= 1 && body_n <= model_res.body_count()) f.body_record = model_res.get_body(body_n);
    if (customer) f.body_texture = unit.look.body_texture;
    if (!own) {
        f.head_model = unit.get_head_model();
        f.head_owner = &u;
        const int h = unit.look.head;
        f.head_record = h >= 1 && h <= model_res.head_count() ? model_res.get_head(h) : nullptr;
    }
    f.head_bone = customer ? cust_head_body : chef_head_body;
    f.customer = customer;
    load(f);
}

void FaceView::load(const Figure& figure) {
    clear();
    body = add_actor(figure.owner, figure.kind, figure.model);
    if (!body) return;
    unique_record = figure.unique_record;
    body_record = figure.body_record;
    if (figure.body_texture) dress_body(*body, figure.body_texture);
    if (!figure.head_model) return;
    head = add_actor(figure.head_owner, kind_head, figure.head_model);
    if (!head) return;
    head_record = figure.head_record;
    const ActorDef* def = body->get_def();
    const ModelData* model = def ? def->get_model() : nullptr;
    const BoneTree* bones = model ? model->get_bones() : nullptr;
    Plane* mesh = body->get_mesh();
    const int bone = pick_head_bone(bones ? bones->find_bone(1) : BoneTree::none, figure.head_bone,
                                    mesh ? mesh->get_frame_count() : 0);
    TransformNode* frame = bone >= 0 ? mesh->get_frame(bone) : nullptr;
    TransformNode* node = head->get_node();
    if (!frame || !node) return;
    node->set_parent(frame);
    const bool special = figure.head_record && figure.head_record->unit_kind == 2;
    if (special || figure.customer) {
        node->local._41 = special ? special_head_x : customer_head_x;
        node->local._42 = 0;
        node->local._43 = 0;
    }
    node->set_changed();
}

int FaceView::pick_head_bone(int key_bone, int fallback, int bone_count) {
    // The fallback comes from the game parameters: an index the skeleton
    // lacks leaves the head unattached.
    const int bone = key_bone >= 0 ? key_bone : fallback;
    return bone >= 0 && bone < bone_count ? bone : -1;
}

void FaceView::clear() {
    if (Scene* scene = preview.get_scene()) scene->remove_all_actors();
    for (Actor** a : {&head, &body}) {
        if (*a) preview.remove_actor((*a)->get_list_number());
        *a = nullptr;
    }
    unique_record = nullptr;
    body_record = nullptr;
    head_record = nullptr;
}

void FaceView::release() {
    clear();
    preview.clear_scene(false);
}

void FaceView::render() {
    touch_models();
    preview.render();
}

void FaceView::touch_models() {
    if (unique_record) unique_record->touch();
    if (body_record) body_record->touch();
    if (head_record) head_record->touch();
}
