#include "unit/streets/WalkerRes.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"

WalkerRes walker_res;

namespace {

// Customers' bodies are the ones that walk the streets.
bool is_walker_body(const BodyModel& body) {
    return body.unit_kind == Unit::type_customer;
}

void copy_text(char* slot, size_t size, const std::string& text) {
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(slot, text.data(), n);
    slot[n] = 0;
}

// The source file of a copy: the "#2" variant when there is one.
std::string source_base(const std::string& base) {
    return Misc::file_exists((base + "#2.AM1").c_str()) ? base + "#2" : base;
}

// Copies source + extension to target + extension; an existing copy is
// kept for a data-set body and renewed for the player's.
void copy_model_file(const std::string& source, const std::string& target, const char* extension,
                     bool overwrite) {
    const std::string from = source + "." + extension, to = target + "." + extension;
    if (!Misc::file_exists(from.c_str()))
        err.run("walker model (%s) can't find: %s", extension, from.c_str());
    Misc::copy_file(from.c_str(), to.c_str(), !overwrite);
    if (!Misc::file_exists(to.c_str()))
        err.run("Walker model (%s) can't be copied from\r\n%s\r\nto\r\n%s", extension, from.c_str(),
                to.c_str());
}

}  // namespace

ActorDef* WalkerType::get_model() {
    if (model || !model_name[0]) return model;
    const BodyModel* b = model_res.get_body(body);
    const uint8_t kind = b ? b->source : uint8_t(source_table);
    const int set = kind == source_player_made && walk_set2 ? walk_set2 : walk_set;
    model = model_res.get_loader().load_animated(folder, model_name, set);
    if (!model) err.mem();
    if (kind == source_player_table) ModelRes::use_player_textures(model);
    return model;
}

void WalkerType::release_model() {
    if (!model) return;
    model_res.get_loader().free_model(model);
    model = nullptr;
}

bool WalkerRes::is_confined(const char* folder, const char* model_name) {
    const bool model_folder =
        strcasecmp(folder, ModelRes::unit_folder) == 0 || strcasecmp(folder, ModelHeadBodyRes::folder) == 0;
    return model_folder && plat::is_confined_path(folder) && ModelHeadBodyRes::is_plain_name(model_name) &&
           !std::strpbrk(model_name, "*?");
}

void WalkerRes::init() {
    free();
    types.resize(size_t(model_res.body_count()));
    for (int n = 1; n <= count(); ++n) {
        WalkerType& type = types[size_t(n) - 1];
        type.body = int16_t(n);
        if (is_walker_body(*model_res.get_body(n))) prepare(type);
    }
    loaded = true;
}

void WalkerRes::prepare(WalkerType& type) {
    const BodyModel& body = *model_res.get_body(type.body);
    if (!is_confined(body.folder, body.model_name)) {
        err.msg("The walker model %s%s lies outside the model folders; that body does not walk the streets.",
                body.folder, body.model_name);
        return;
    }
    type.walk_set = int16_t(animation_res.find_set("WALKER"));
    type.walk_set2 = int16_t(animation_res.find_set("WALKER2"));
    const std::string folder = body.folder, name = std::string(copy_prefix) + body.model_name;
    const std::string source = source_base(folder + body.model_name);
    const bool overwrite = body.source != source_table;
    copy_model_file(source, folder + name, "AM1", overwrite);
    copy_model_file(source, folder + name, "AM3", overwrite);
    copy_text(type.folder, sizeof type.folder, folder);
    copy_text(type.model_name, sizeof type.model_name, name);
    type.get_model();
}

// Also after a load that stopped half-way (a fatal report under a test's hook).
void WalkerRes::free() {
    for (WalkerType& t : types) t.release_model();
    types.clear();
    loaded = false;
}
