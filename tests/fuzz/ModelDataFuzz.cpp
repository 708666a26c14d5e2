// One input as a model with one level file and a morph, loaded through
// ModelData::load: the level shares the main mesh's frames, then every mesh
// is posed, skinned, morphed and copied as actors and baked poses copy it.
//
// Input: byte 0 flags (bit 0 animated ".AM1", else static ".SMO"; bits 1-2
// the level k - 1, its file M#(k + 1)); int32 n and n bytes of the main
// file; int32 n and n bytes of the level file; the rest is an ".MDA" morph.
// A length beyond the input takes what is left. The seeds hold a morph of
// 200 targets, so libFuzzer's own max_len (the largest seed) reaches them.
#include "ScratchFuzz.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/Morph.h"
#include "engine/model/Skin.h"
#include "vecmath/SkinVertex.h"
#include "writers/ModelWriters.h"

namespace {

struct Part {
    const uint8_t* data;
    size_t size;
};

Part take(const uint8_t*& at, const uint8_t* end) {
    uint32_t n = 0;
    for (int i = 0; i < 4 && at < end; ++i) n |= uint32_t(*at++) << (8 * i);
    size_t size = std::min(size_t(n), size_t(end - at));
    Part p{at, size};
    at += size;
    return p;
}

// The kit character's animation, posing every mesh as the actors do.
AnimDef& animation() {
    static AnimDef* def = [] {
        auto* d = new AnimDef;
        auto bytes = writers::character_am2();
        if (!d->read_bytes(bytes.data(), bytes.size(), false)) std::abort();
        return d;
    }();
    return *def;
}

// A level poses through the main mesh's frames and never counts more.
void check_level(const Plane& main, const Plane& level) {
    if (level.get_root_frame() != main.get_root_frame()) std::abort();
    if (level.get_frame_count() > main.get_frame_count()) std::abort();
}

void check_skin(const Plane& p, const Skin& skin) {
    if (skin.get_vertex_count() != p.get_vertex_count()) std::abort();
    for (int v = 0; v < skin.get_vertex_count(); ++v) {
        const SkinVertex* sv = skin.get_vertex(v);
        for (int k = 0; k < sv->count && k < SkinVertex::max_influences; ++k)
            if (sv->influence[k].bone < 0 || sv->influence[k].bone >= p.get_frame_count()) std::abort();
    }
}

void pose(Plane* mesh, Skin* skin, Morph& morph) {
    for (int clip = 1; clip <= animation().get_clip_count(); ++clip)
        animation().apply_clip(mesh, clip, 0, 300.0f * float(clip), true, nullptr);
    if (skin) {
        check_skin(*mesh, *skin);
        skin->deform(mesh);
    }
    morph.apply(mesh, skin);
}

void load_and_pose(const std::string& path, bool animated, Morph& morph) {
    ModelData model;
    if (!model.load(path.c_str(), animated)) {
        if (model.get_mesh() || model.get_skin()) std::abort();  // a refused model keeps nothing
        return;
    }
    Plane* main = model.get_mesh();
    Skin* skin = model.get_skin();
    pose(main, skin, morph);
    for (int k = 1; k <= Plane::max_levels; ++k) {
        int at = k;
        Plane* level = main->get_lod(&at, false);
        if (!level) continue;
        check_level(*main, *level);
        for (int j = 1; j <= Plane::max_levels; ++j) {
            int below = j;
            if (const Plane* inner = level->get_lod(&below, false)) check_level(*main, *inner);
        }
        pose(level, skin ? skin->get_lod(k) : nullptr, morph);
    }
    // What an actor with its own mesh and a baked pose do with it.
    Plane copy(main);
    copy.copy(*main);
    copy.use_single_frame();
    for (int k = 1; k <= Plane::max_levels; ++k) {
        int at = k;
        if (const Plane* level = copy.get_lod(&at, false)) check_level(copy, *level);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("ModelData");
    if (size < 1) return 0;
    const uint8_t* at = data + 1;
    const uint8_t* end = data + size;
    const bool animated = (data[0] & 1) != 0;
    const int level = 1 + ((data[0] >> 1) & 3);
    Part main = take(at, end), detail = take(at, end);
    Part mda{at, size_t(end - at)};

    const std::string ext = animated ? ".AM1" : ".SMO";
    std::error_code ec;
    for (int k = 2; k <= 5; ++k) std::filesystem::remove("M#" + std::to_string(k) + ext, ec);
    fuzz::put_file("M" + ext, main.data, main.size);
    fuzz::put_file("M#" + std::to_string(level + 1) + ext, detail.data, detail.size);
    try {
        Morph morph;
        morph.read_bytes(mda.data, mda.size, "face", "M.MDA");
        if (morph.get_target_count() > 1) {
            std::vector<float> w(size_t(morph.get_target_count()), 0.5f);
            morph.set_weights_timed(w.data(), int(w.size()), -10, 100);
        }
        load_and_pose("M" + ext, animated, morph);
    } catch (const FatalReport&) {
    }
    return 0;
}
