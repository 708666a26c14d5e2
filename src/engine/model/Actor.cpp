#include "engine/model/Actor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorHooks.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/model/Morph.h"
#include "engine/model/NameCompare.h"
#include "engine/model/Skin.h"
#include "engine/particle/Billboard.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"

namespace {

ActorHooks default_hooks;

constexpr int unit_body_kind = 6;
constexpr int unit_head_kind = 7;
constexpr int walker_body_kind = 26;
constexpr int walker_head_kind = 27;
constexpr int head_bone_name_id = 1;  // "bip01 head"

bool kind_hidden[Actor::kind_count] = {};

void node_changed(void*) {}

bool runs_on_real_time(int kind) {
    return kind == 1 || kind == 5 || kind == 10 || kind == 11;
}

Skin* skin_of(ActorDef* def, int level) {
    ModelData* model = def ? def->get_model() : nullptr;
    Skin* skin = model ? model->get_skin() : nullptr;
    if (!skin || level == 0) return skin;
    return skin->get_lod(level);
}

}  // namespace

ActorHooks* actor_hooks = &default_hooks;

void set_actor_hooks(ActorHooks* hooks) {
    actor_hooks = hooks ? hooks : &default_hooks;
}

bool actor_kind_visible(int kind) {
    return kind < 0 || kind >= Actor::kind_count || !kind_hidden[kind];
}

void set_actor_kind_visible(int kind, bool visible) {
    if (kind >= 0 && kind < Actor::kind_count) kind_hidden[kind] = !visible;
}

// ---- life ----------------------------------------------------------------------

void Actor::create(bool shared_mesh) {
    if (!node) {
        node = new TransformNode(this, node_changed);
        node->set_changed();
    }
    Plane* main = def ? def->get_main_mesh() : nullptr;
    shared = uint8_t(shared_mesh ? 1 : 0);
    if (main && shared_mesh) {
        mesh = main;
    } else if (main) {
        mesh = new Plane(main);
        mesh->copy(*main);
        mesh->set_actor(this);
        for (int i = 0; i < mesh->get_frame_count(); ++i) {
            TransformNode* f = mesh->get_frame(i);
            if (!f->get_parent()) {
                f->set_parent(node);
                f->set_changed();
            }
        }
    }
    if (mesh) mesh->render_category = Plane::actor_mesh;
    clip = 1;
    start_time = actor_hooks->game_clock();
}

void Actor::deinit() {
    if (mesh && !shared) delete mesh;
    mesh = nullptr;
    drawn_mesh = nullptr;
    // A head's node may hang from its body's bone.
    if (node) node->detach();
    delete node;
    node = nullptr;
    // An attached billboard or emitter brought its own definition, made from
    // its plane: the definition frees the plane.
    if (attachment_kind == attach_billboard || attachment_kind == attach_emitter) {
        delete def;
        def = nullptr;
        if (attachment_kind == attach_billboard) {
            auto* b = static_cast<Billboard*>(attachment);
            b->deinit(1);
            delete b;
        } else {
            auto* e = static_cast<ParticleEmitter*>(attachment);
            e->deinit(1);
            delete e;
        }
    }
    attachment_kind = attach_none;
    attachment = nullptr;
    for (int i = 0; i < morph_count; ++i) delete morphs[i];
    if (morphs) mem_del(morphs);
    morphs = nullptr;
    morph_count = morph_capacity = 0;
}

ActorDef* Actor::get_model_def() {
    if (ActorDef* d = actor_hooks->get_model_def(this)) def = d;
    return def;
}

void Actor::set_attachment(Billboard* b) {
    attachment_kind = b ? attach_billboard : attach_none;
    attachment = b;
}

void Actor::set_attachment(ParticleEmitter* e) {
    attachment_kind = e ? attach_emitter : attach_none;
    attachment = e;
}

Billboard* Actor::get_billboard() const {
    return attachment_kind == attach_billboard ? static_cast<Billboard*>(attachment) : nullptr;
}

ParticleEmitter* Actor::get_emitter() const {
    return attachment_kind == attach_emitter ? static_cast<ParticleEmitter*>(attachment) : nullptr;
}

void Actor::set_sector(SceneSector* s) {
    sector = s;
    scene = s ? s->get_scene() : nullptr;
}

// ---- actions -------------------------------------------------------------------

uint32_t Actor::get_clock() const {
    return runs_on_real_time(owner_kind) ? actor_hooks->real_clock() : actor_hooks->game_clock();
}

void Actor::set_action(int action, uint32_t start) {
    if (!anim) return;
    action_id = action;
    int c = 0, l = 0;
    anim->find_action(&c, &l, action, owner_kind, this);
    clip = c;
    linked = uint8_t(l);
    start_time = start;
}

bool Actor::plays_baked_clip() const {
    if (!anim || !def || linked != 0) return false;
    const AnimClip* c = anim->get_animation(clip, linked);
    return c && c->bake_mode != 0 && def->get_baked_count(clip) > 0;
}

// ---- posing --------------------------------------------------------------------

void Actor::update(View3D* view, int pass, Plane** out) {
    *out = nullptr;
    if (pass == 1) {
        if (owner_kind >= unit_head_kind && owner_kind <= 9) {
            Actor* body = actor_hooks->get_body_actor(this);
            if (!body || !body->visible) return;
        }
        if (!actor_hooks->update_owner(this, view)) return;
        if (owner_kind == walker_head_kind) attach_walker_head(view);
        if (anim && def) actor_hooks->touch_anim(def->get_anim_set(), linked);
    }
    animate(view, pass, out);
}

void Actor::animate(View3D* view, int pass, Plane** out) {
    *out = nullptr;
    get_model_def();
    const uint32_t now = get_clock();
    if (!mesh) return;
    Plane* m = mesh;
    Skin* skin = nullptr;
    if (!anim || plays_baked_clip()) {
        const AnimClip* c = anim ? anim->get_animation(clip, linked) : nullptr;
        if (c && c->bake_mode == 1) m = pose_baked(view, false);
    } else {
        int l = view ? mesh->select_lod(view) : 0;
        Plane* level_mesh = l ? mesh->get_lod(&l, true) : nullptr;
        if (!level_mesh) l = 0;
        skin = skin_of(def, l);
        if (pass == 1 && (!posed || now != last_pose_time || l != level)) {
            Plane* target = level_mesh ? level_mesh : mesh;
            if (level_mesh) level_mesh->copy_materials(*mesh);
            bool pose = true;
            if (owner_kind == walker_body_kind) {
                int n = pose_interval(view) / std::max(actor_hooks->game_speed(), 1);
                n = std::max(n, 1);
                pose = actor_hooks->next_walker_pose(this) % uint32_t(n) == 0;
            }
            if (pose) {
                anim->apply_clip(target, clip, linked, float(int32_t(now - start_time)), true, def);
                if (owner_kind == unit_body_kind) actor_hooks->turn_head(this);
            }
            if (skin) skin->deform(target);
            last_pose_time = now;
            level = l;
            posed = 1;
        }
        if (level_mesh) m = level_mesh;
    }
    for (int i = 0; i < morph_count && m; ++i) morphs[i]->apply(m, skin);
    drawn_mesh = m;
    *out = m;
}

int Actor::pose_interval(View3D* view) {
    if (!view) return 1;
    Vector3 p = get_position();
    float d = view->distance_to(p);
    float c = std::clamp(d - 1500.0f, 0.0f, 1000.0f);
    int n = int(9.0f * c / 1000.0f + 1.0f);
    return std::clamp(n, 1, 10);
}

Plane* Actor::pose_baked(View3D* view, bool pose_own_mesh) {
    get_model_def();
    const uint32_t now = get_clock();
    const AnimClip* c = anim ? anim->get_animation(clip, linked) : nullptr;
    int n = def ? def->get_baked_count(clip) : 0;
    if (!c || n == 0 || !mesh) return mesh;
    float length = c->get_length();
    float t = length > 0 ? std::fmod(float(int32_t(now - start_time)), length) : 0.0f;
    if (t < 0) t += length;
    int k = n > 1 && length > 0 ? int(t / length * float(n - 1) + 0.5f) : 0;
    k = std::clamp(k, 0, n - 1);
    Plane* copy = def->get_baked(clip, k);
    copy->copy_materials(*mesh);
    Plane* chosen = copy;
    int l = view ? mesh->select_lod(view) : 0;
    if (l)
        if (Plane* level_mesh = copy->get_lod(&l, true)) {
            chosen = level_mesh;
            chosen->copy_materials(*mesh);
        }
    if (pose_own_mesh) {
        float at = n > 1 ? length * float(k) / float(n - 1) : 0.0f;
        anim->apply_clip(mesh, clip, linked, at, true, def);
        if (owner_kind == unit_body_kind) actor_hooks->turn_head(this);
        last_pose_time = now;
    }
    return chosen;
}

// A walker's head rides on its body's head bone; the body's shared mesh is
// hung from the body for the time of the posing only.
void Actor::attach_walker_head(View3D* view) {
    Actor* body = actor_hooks->get_body_actor(this);
    if (!body || !body->shared || !body->anim || !body->mesh || !body->plays_baked_clip()) return;
    const AnimClip* c = body->anim->get_animation(body->clip, body->linked);
    if (!c || c->bake_mode != 1) return;
    body->hang_shared_mesh();
    body->pose_baked(view, true);
    ModelData* model = body->def ? body->def->get_model() : nullptr;
    BoneTree* bones = model ? model->get_bones() : nullptr;
    // A body model without the head bone leaves the head where it is.
    int bone = bones ? bones->find_bone(head_bone_name_id) : -1;
    if (bone >= 0 && bone < body->mesh->get_frame_count() && node) {
        node->set_parent(body->mesh->get_frame(bone));
        node->set_changed();
        node->update();
    }
    body->unhang_shared_mesh();
}

// ---- drawing -------------------------------------------------------------------

void Actor::hang_shared_mesh() {
    if (!mesh || !node) return;
    for (int i = 0; i < mesh->get_frame_count(); ++i) {
        TransformNode* f = mesh->get_frame(i);
        if (!f->get_parent()) {
            f->set_parent(node);
            f->set_changed();
        }
    }
    mesh->set_actor(this);
}

void Actor::unhang_shared_mesh() {
    if (!mesh || !node) return;
    for (int i = 0; i < mesh->get_frame_count(); ++i) {
        TransformNode* f = mesh->get_frame(i);
        if (f->get_parent() == node) f->detach();
    }
    mesh->set_actor(nullptr);
}

void Actor::draw(View3D* view, int pass, RenderOrder* order) {
    if (!mesh) return;
    if (pass == 2 && !mesh->has_pass(2)) return;
    if (shared) hang_shared_mesh();
    get_model_def();
    Plane* out = nullptr;
    update(view, pass, &out);
    if (out) {
        const AnimClip* c = anim ? anim->get_animation(clip, linked) : nullptr;
        // A baked copy is drawn through its frame in the blended pass too, or
        // its blended parts would be drawn at the origin.
        if (c && c->bake_mode == 1 && plays_baked_clip()) {
            Plane* copy = out->get_owner_mesh() ? out->get_owner_mesh() : out;
            TransformNode* frame = copy->get_frame(0);
            frame->set_parent(node);
            frame->set_changed();
            copy->set_actor(this);
            // Model-space vertices, drawn through the frame.
            copy->vertices_changed = 0;
            out->vertices_changed = 0;
            if (order)
                out->add_to_render_order(order, view, pass);
            else
                out->render(view, pass);
            frame->detach();
            copy->set_actor(nullptr);
        } else if (order) {
            out->add_to_render_order(order, view, pass);
        } else {
            out->render(view, pass);
        }
    }
    if (shared) unhang_shared_mesh();
}

void Actor::render(View3D* view, int pass) {
    draw(view, pass, nullptr);
}

void Actor::queue_render(RenderOrder* order, View3D* view, int pass) {
    if (order) draw(view, pass, order);
}

bool Actor::update_visibility(View3D* view, int pass) {
    if (pass != 1) return visible != 0;
    visible = 0;
    if (!enabled || !view || actor_hooks->hidden_by_view(this)) return false;
    Sphere s;
    get_bounding_sphere(&s, true);
    if (view->test_sphere(s.centre, s.radius) == 0) return false;
    if (view->distance_cull && !view->within_draw_distance(s)) return false;
    if (!is_ready()) return false;
    view_distance = view->distance_to(s.centre);
    visible = 1;
    return true;
}

bool Actor::is_ready() const {
    return enabled && mesh && mesh->textures_ready();
}

// ---- placement -----------------------------------------------------------------

Vector3 Actor::get_position() const {
    if (!node) return Vector3{0, 0, 0};
    return Vector3{node->local.m[3][0], node->local.m[3][1], node->local.m[3][2]};
}

void Actor::set_position(const Vector3& p) {
    if (!node) return;
    node->local.m[3][0] = p.x;
    node->local.m[3][1] = p.y;
    node->local.m[3][2] = p.z;
    node->set_changed();
}

void Actor::set_matrix(const Matrix& m) {
    if (!node) return;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) node->local.m[r][c] = m.m[r][c];
    node->set_changed();
}

Matrix Actor::get_rotation_matrix() const {
    Matrix m;
    matrix_identity(&m);
    if (!node) return m;
    m = node->local;
    m.m[3][0] = m.m[3][1] = m.m[3][2] = 0;
    return m;
}

Matrix Actor::get_world_matrix() const {
    Matrix m;
    matrix_identity(&m);
    if (!node) return m;
    return node->get_parent() ? *node->get_world_matrix() : node->local;
}

void Actor::set_rotation(float z, float x, float y) {
    rotation[0] = z;
    rotation[1] = x;
    rotation[2] = y;
    if (!node) return;
    Matrix m, r, product;
    matrix_rotation_z(&m, z);
    Vector3 axis{m.m[0][0], m.m[0][1], m.m[0][2]};
    matrix_rotation_axis(&r, &axis, x);
    matrix_multiply(product, m, r);
    m = product;
    axis = Vector3{m.m[1][0], m.m[1][1], m.m[1][2]};
    matrix_rotation_axis(&r, &axis, y);
    matrix_multiply(product, m, r);
    set_matrix(product);
}

void Actor::get_rotation(float* z, float* x, float* y) const {
    *z = rotation[0];
    *x = rotation[1];
    *y = rotation[2];
}

void Actor::get_bounding_sphere(Sphere* out, bool with_attachment) {
    get_model_def();
    ModelData* model = def ? def->get_model() : nullptr;
    out->centre = model ? model->get_centre() : Vector3{0, 0, 0};
    out->radius = model ? model->get_radius() : 0.0f;
    if (!with_attachment) return;
    if (Billboard* b = get_billboard()) {
        vec3_add_to(&out->centre, &b->get_position());
    } else if (ParticleEmitter* e = get_emitter()) {
        vec3_add_to(&out->centre, &e->get_position());
    } else {
        // Row vector times the world matrix, inline: picking and visibility
        // ask for every actor's sphere each frame.
        const Matrix world = get_world_matrix();
        const Vector3 c = out->centre;
        out->centre = Vector3{c.x * world._11 + c.y * world._21 + c.z * world._31 + world._41,
                              c.x * world._12 + c.y * world._22 + c.z * world._32 + world._42,
                              c.x * world._13 + c.y * world._23 + c.z * world._33 + world._43};
    }
    out->radius *= radius_scale;
}

// ---- morphs --------------------------------------------------------------------

Morph* Actor::add_morph(const char* morph_name, const char* folder, const char* file_name) {
    if (morph_count >= morph_capacity) {
        morph_capacity += 2;
        morphs =
            static_cast<Morph**>(mem_resize(morphs, uint32_t(morph_capacity) * uint32_t(sizeof(Morph*))));
    }
    auto* m = new Morph;
    morphs[morph_count++] = m;
    m->load(morph_name, folder, file_name);
    return m;
}

Morph* Actor::find_morph(const char* morph_name) const {
    for (int i = 0; i < morph_count; ++i)
        if (morph_name && compare_names_no_case(morphs[i]->get_name(), morph_name) == 0) return morphs[i];
    return nullptr;
}

Morph* Actor::morph_for(const char* morph_name) {
    if (Morph* m = find_morph(morph_name)) return m;
    return add_morph(morph_name, "ANIM\\", morph_name);
}

void Actor::set_morph_weights(const char* morph_name, const float* weights, int count) {
    morph_for(morph_name)->set_weights(weights, count);
}

void Actor::set_morph_weights_timed(const char* morph_name, const float* weights, int count, uint32_t start,
                                    uint32_t duration) {
    morph_for(morph_name)->set_weights_timed(weights, count, int32_t(start), int32_t(duration));
}
