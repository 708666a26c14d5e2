#include "game/characters/ModelRes.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "shell/sound/ActionNames.h"
#include "system/Sys.h"
#include "unit/StoryCharacters.h"
#include "unit/UnitRes.h"

ModelRes model_res;

namespace {

ModelLoader game_loader;

// Idle actions of the story characters 1 to 13.
constexpr int16_t story_idle_actions[story_character_count] = {8,   226, 232, 236, 243, 247, 251,
                                                               255, 260, 269, 274, 278, 283};

int16_t action_of(const TableRow& row, int offset) {
    char name[21];
    row.text(name, offset, 20);
    return int16_t(name[0] ? action_names::find(action_names::unit, name) : -1);
}

void to_upper(char* text) {
    for (; *text; ++text) *text = Misc::upper_char(*text);
}

void copy_text(char* slot, size_t size, const char* text) {
    size_t n = std::strlen(text);
    if (n > size - 1) n = size - 1;
    std::memcpy(slot, text, n);
    slot[n] = 0;
}

template <class Record>
int find_model(const ResRecords<Record>& records, const char* name, int model_class) {
    for (int32_t n = 1; n <= records.count(); ++n) {
        const Record& r = *records.get(n);
        if (strcasecmp(r.model_name, name) == 0 && (model_class == 0 || r.model_class == model_class))
            return int(n);
    }
    return 0;
}

// A table record's model file must be there before the game runs.
void check_model_file(const char* folder, const char* name, const char* extension) {
    std::string path = std::string(folder) + name + extension;
    if (!Misc::file_exists(path.c_str())) err.run("Cannot find Item : %s", name);
}

void free_cached(CachedModel<ActorDef>& cache) {
    cache.release([](ActorDef* def) { model_res.get_loader().free_model(def); });
}

}  // namespace

int ModelRes::get_animation_set(int model_class, bool second) {
    if (model_class < 1 || model_class > model_res.class_count()) return 0;
    const ModelClass& c = *model_res.get_class(model_class);
    return second && c.second_animation_set ? c.second_animation_set : c.animation_set;
}

void ModelRes::use_player_textures(ActorDef* def) {
    Plane* mesh = def ? def->get_main_mesh() : nullptr;
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material* m = mesh->get_material(i);
        Texture* t = m->textures[0];
        if (!t || !t->name[0]) continue;
        std::string name = std::string(t->name) + "x";
        if (Texture* x = texture_array.get_texture(name.c_str(), Texture::kind_2d)) {
            m->set_texture(0, x);
            x->release();
        }
    }
}

// The model loader

ActorDef* ModelLoader::load_animated(const char* folder, const char* name, int anim_set) {
    auto* def = new ActorDef;
    def->load_animated(folder, name, anim_set);
    return def;
}

ActorDef* ModelLoader::load_static(const char* folder, const char* name) {
    auto* def = new ActorDef;
    def->load(folder, name, nullptr);
    return def;
}

void ModelLoader::free_model(ActorDef* model) {
    delete model;
}

// Records

Texture* ModelTexture::acquire() {
    if (texture)
        texture_array.add_ref(texture);
    else
        texture = texture_array.get_texture(texture_name, Texture::kind_2d);
    return texture;
}

void ModelTexture::release() {
    if (texture) texture->release();
    texture = nullptr;
}

ActorDef* UniqueModel::get_model() {
    return cache.get(sys.now, [this] {
        return model_res.get_loader().load_animated(ModelRes::unit_folder, model_name,
                                                    ModelRes::get_animation_set(model_class, false));
    });
}

void UniqueModel::touch() {
    cache.touch(sys.now);
}

ActorDef* BodyModel::get_model() {
    return cache.get(sys.now, [this] {
        ActorDef* def = model_res.get_loader().load_animated(
            folder, model_name, ModelRes::get_animation_set(model_class, source == source_player_made));
        if (source == source_player_table) ModelRes::use_player_textures(def);
        return def;
    });
}

void BodyModel::touch() {
    cache.touch(sys.now);
}

ActorDef* HeadModel::get_model() {
    return cache.get(sys.now, [this] {
        ActorDef* def = model_res.get_loader().load_static(folder, model_name);
        if (source == source_player_table) ModelRes::use_player_textures(def);
        return def;
    });
}

void HeadModel::touch() {
    cache.touch(sys.now);
}

// The table

ModelRes::ModelRes()
    : classes("model_res classes"),
      textures("model_res textures"),
      uniques("model_res uniques"),
      bodies("model_res bodies"),
      heads("model_res heads"),
      loader(&game_loader) {}

void ModelRes::set_loader(ModelLoader* l) {
    loader = l ? l : &game_loader;
}

void ModelRes::read_class(const TableRow& row, ModelClass& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.name, 0, 20);
    out.gender = row.letter(20);
    out.value2 = uint8_t(row.letter(21));
    out.value3 = uint8_t(row.letter(22));
    auto find_set = [](const char* name) { return animation_res.find_set(name); };
    out.animation_set = int16_t(row.reference(23, 20, find_set));
    out.second_animation_set = int16_t(row.reference(43, 20, find_set));
}

void ModelRes::read_texture(const TableRow& row, ModelTexture& out, int32_t n) {
    static const char* const slots[] = {"SKIN", "U_BODY", "L_BODY", "HEAD_N", "HEAD_H", "HEAD_U"};
    out = {};
    out.number = int16_t(n);
    row.text(out.group, 0, 20);
    char slot[9];
    row.text(slot, 20, 8);
    for (int i = 0; i < 6; ++i)
        if (strcasecmp(slot, slots[i]) == 0) out.slot = uint8_t(i + 1);
    row.text(out.texture_name, 28, 20);
    to_upper(out.texture_name);
    row.text(out.code, 48, 3);
    to_upper(out.code);
}

void ModelRes::read_unique(const TableRow& row, UniqueModel& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    out.model_class =
        int16_t(row.reference(0, 20, [](const char* name) { return model_res.find_class(name); }));
    out.unit_kind =
        int16_t(row.reference(20, 8, [](const char* code) { return unit_res.find_by_code(code); }));
    row.text(out.model_name, 28, 20);
    const int story = find_story_character(out.model_name);
    switch (row.letter(48)) {
        case 'A':
            out.idle_action = 5;
            break;
        case 'B':
            out.idle_action = 6;
            break;
        case 'F':
            out.idle_action = 7;
            break;
        case 'P':
            out.idle_action = story ? story_idle_actions[story - 1] : 0;
            break;
        default:
            out.idle_action = -1;
    }
    out.heavy = row.flag(49);
    out.action1 = action_of(row, 50);
    out.action2 = action_of(row, 70);
    out.time = row.integer(90, 4) * 1000;
    out.action3 = action_of(row, 94);
    if (out.idle_action >= 0 && out.action1 >= 0 && story != 1 && story != 10) out.idle_action = out.action1;
}

namespace {

// The columns bodies and heads share.
template <class Record>
void read_person_part(const TableRow& row, Record& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    out.model_class =
        int16_t(row.reference(0, 20, [](const char* name) { return model_res.find_class(name); }));
    out.unit_kind =
        int16_t(row.reference(20, 8, [](const char* code) { return unit_res.find_by_code(code); }));
    row.text(out.model_name, 28, 20);
    copy_text(out.folder, sizeof out.folder, ModelRes::unit_folder);
}

}  // namespace

void ModelRes::read_body(const TableRow& row, BodyModel& out, int32_t n) {
    read_person_part(row, out, n);
    out.detail = int16_t(row.reference(48, 8, find_detail));
    const char flag = row.letter(56);
    out.has_texture_groups = flag == 'Y' || flag == 'y' ? 1 : 0;
    if (out.has_texture_groups)
        for (int i = 0; i < 3; ++i) row.text(out.texture_group[i], 57 + 20 * i, 20);
}

void ModelRes::read_head(const TableRow& row, HeadModel& out, int32_t n) {
    read_person_part(row, out, n);
    out.detail = int16_t(row.reference(48, 20, find_detail));
    const char flag = row.letter(68);
    out.has_texture_group = flag == 'Y' || flag == 'y' ? 1 : 0;
    if (out.has_texture_group) row.text(out.texture_group, 69, 20);
}

void ModelRes::load() {
    classes.load_from_set("M_CLASS", class_chars, read_class);
    textures.load_from_set("M_TEX", texture_chars, read_texture);
    uniques.load_from_set("M_UNIQ", unique_chars, read_unique);
    for (int32_t n = 1; n <= uniques.count(); ++n)
        check_model_file(unit_folder, uniques.get(n)->model_name, ".AM1");
    load_bodies();
    load_heads();
    add_player_models();
}

namespace {

// The data set's table, then the player's file when there is one.
template <class Record, class Read>
void load_with_player_file(ResRecords<Record>& records, const char* table, const char* file, int chars,
                           Read read, const char* extension) {
    records.load_from_set(table, chars, read);
    if (Misc::file_exists(file)) {
        ResRecords<Record> extra(file);
        extra.load_from_file(file, chars, read);
        for (int32_t n = 1; n <= extra.count(); ++n) {
            Record* r = records.add();
            *r = *extra.get(n);
            r->number = int16_t(records.count());
            r->source = source_player_table;
        }
    }
    for (int32_t n = 1; n <= records.count(); ++n) {
        const Record& r = *records.get(n);
        check_model_file(r.folder, r.model_name, extension);
    }
}

template <class Record>
int16_t add_player_made(ResRecords<Record>& records, const char* name, int model_class, int type) {
    for (int32_t n = 1; n <= records.count(); ++n) {
        const Record& r = *records.get(n);
        if (r.source == source_player_made && strcasecmp(r.model_name, name) == 0 &&
            r.model_class == model_class && r.unit_kind == type)
            return int16_t(n);
    }
    Record* r = records.add();
    r->number = int16_t(records.count());
    r->model_class = int16_t(model_class);
    r->unit_kind = int16_t(type);
    r->detail = 1;
    copy_text(r->model_name, sizeof r->model_name, name);
    copy_text(r->folder, sizeof r->folder, ModelHeadBodyRes::folder);
    r->source = source_player_made;
    return r->number;
}

}  // namespace

void ModelRes::load_bodies() {
    load_with_player_file(bodies, "M_BODY", body_file, body_chars, read_body, ".AM1");
}

void ModelRes::load_heads() {
    load_with_player_file(heads, "M_HEAD", head_file, head_chars, read_head, ".SMO");
}

// Player-made models are not looked for on disk here.
void ModelRes::add_player_models() {
    for (int32_t n = 1; n <= model_head_body_res.count(); ++n) {
        HeadBodyRecord& rec = *model_head_body_res.get_record(n);
        const bool male = rec.gender == 'M';
        int model_class;
        if (rec.unit_type == 1)
            model_class = male ? 2 : 6;
        else if (rec.unit_type == 2 || rec.unit_type == 3)
            model_class = 1;
        else if (rec.unit_type >= 4 && rec.unit_type <= 13)
            model_class = male ? 5 : 9;
        else
            continue;
        rec.body_number = add_player_made(bodies, rec.body_name, model_class, rec.unit_type);
        rec.head_number = add_player_made(heads, rec.head_name, model_class, rec.unit_type);
    }
}

void ModelRes::free_records() {
    for (int32_t n = heads.count(); n >= 1; --n) free_cached(heads.get(n)->cache);
    for (int32_t n = bodies.count(); n >= 1; --n) free_cached(bodies.get(n)->cache);
    heads.free();
    bodies.free();
    for (int32_t n = 1; n <= uniques.count(); ++n) free_cached(uniques.get(n)->cache);
    uniques.free();
    for (int32_t n = 1; n <= textures.count(); ++n) textures.get(n)->release();
    textures.free();
    classes.free();
}

int ModelRes::find_class(const char* name) const {
    for (int32_t n = 1; n <= classes.count(); ++n)
        if (strcasecmp(classes.get(n)->name, name) == 0) return int(n);
    return 0;
}

int ModelRes::find_texture(const char* texture_name) const {
    for (int32_t n = 1; n <= textures.count(); ++n)
        if (strcasecmp(textures.get(n)->texture_name, texture_name) == 0) return int(n);
    return 0;
}

int ModelRes::find_unique_model(const char* name, int model_class) const {
    return find_model(uniques, name, model_class);
}

int ModelRes::find_body(const char* name, int model_class) const {
    return find_model(bodies, name, model_class);
}

int ModelRes::find_head(const char* name, int model_class) const {
    return find_model(heads, name, model_class);
}

int ModelRes::find_detail(const char* text) {
    static const char* const details[] = {"LOW", "MEDIUM", "HIGH"};
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(text, details[i]) == 0) return i + 1;
    return 0;
}

void ModelRes::process() {
    mark();
    const uint32_t now = sys.now;
    auto free = [this](ActorDef* def) { loader->free_model(def); };
    unique_cursor.step(
        uniques.count(), uniques_per_step,
        [&](int32_t n) { return uniques.get(n)->cache.release_check(now, unique_hold, free); },
        [&](int32_t n) { return uniques.get(n)->cache.is_loaded(); });
    body_cursor.step(
        bodies.count(), bodies_per_step,
        [&](int32_t n) { return bodies.get(n)->cache.release_check(now, body_hold, free); },
        [&](int32_t n) { return bodies.get(n)->cache.is_loaded(); });
}
