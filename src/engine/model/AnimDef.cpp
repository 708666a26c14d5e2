#include "engine/model/AnimDef.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/BoneTree.h"
#include "shell/sound/ActionNames.h"

AnimDefHooks anim_def_hooks;

namespace {

int compare_no_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return x - y;
        if (!x) return 0;
    }
}

uint32_t get_u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t get_i32(const uint8_t* p) {
    return int32_t(get_u32(p));
}
float get_f32(const uint8_t* p) {
    uint32_t u = get_u32(p);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

}  // namespace

void AnimKey::get_matrix(Matrix* out) const {
    matrix_from_quaternion(out, &rotation);
    out->m[3][0] = translation.x;
    out->m[3][1] = translation.y;
    out->m[3][2] = translation.z;
}

AnimDef::AnimDef() = default;
AnimDef::~AnimDef() = default;

// Reading

int AnimDef::read_bytes(const uint8_t* data, size_t size, bool header_only) {
    if (size < 16) return 0;
    int32_t t = get_i32(data), c = get_i32(data + 4);
    size_t at = 16;
    if (t < 0 || c < 0) return 0;
    if (size_t(c) > (size - at) / clip_record_bytes) return 0;
    std::vector<AnimClip> new_clips(static_cast<size_t>(c));
    for (AnimClip& clip : new_clips) {
        clip = AnimClip{};
        std::memcpy(clip.name, data + at, 50);
        clip.bake_mode = get_i32(data + at + 50);
        clip.start = get_f32(data + at + 54);
        clip.end = get_f32(data + at + 58);
        clip.keys_loaded = header_only ? 0 : 1;
        at += clip_record_bytes;
    }
    // Every track needs at least its key count.
    if (size_t(t) > (size - at) / 4) return 0;
    std::vector<std::vector<AnimKey>> new_tracks(static_cast<size_t>(t));
    if (!header_only) {
        for (auto& track : new_tracks) {
            if (size - at < 4) return 0;
            int32_t k = get_i32(data + at);
            at += 4;
            if (k < 0 || size_t(k) > (size - at) / key_record_bytes) return 0;
            track.resize(size_t(k));
            for (AnimKey& key : track) {
                const uint8_t* p = data + at;
                key.time = get_f32(p);
                Matrix m{};
                for (int column = 0; column < 3; ++column)
                    for (int row = 0; row < 4; ++row) m.m[row][column] = get_f32(p + 4 + 4 * (4 * column + row));
                m.m[3][3] = 1.0f;
                quaternion_from_matrix(&key.rotation, &m);
                key.translation = {m.m[3][0], m.m[3][1], m.m[3][2]};
                at += key_record_bytes;
            }
        }
    }

    bool first = state == state_none;
    track_count = t;
    clip_count = c;
    std::memcpy(header_extra, data + 8, 8);
    if (first || clips.size() != new_clips.size()) {
        clips = std::move(new_clips);
        first = true;
    } else {
        // Returning from the header keeps the clip records' bake settings.
        for (size_t i = 0; i < clips.size(); ++i) clips[i].keys_loaded = new_clips[i].keys_loaded;
    }
    tracks = std::move(new_tracks);
    if (first) sort_clip_order();
    state = header_only ? state_header : state_loaded;
    return 1;
}

void AnimDef::sort_clip_order() {
    clip_order.resize(clips.size());
    for (size_t i = 0; i < clip_order.size(); ++i) clip_order[i] = int32_t(i);
    std::stable_sort(clip_order.begin(), clip_order.end(), [this](int32_t a, int32_t b) {
        return compare_no_case(clips[size_t(a)].name, clips[size_t(b)].name) < 0;
    });
}

void AnimDef::load(const char* folder, const char* file_name, bool header_only) {
    if (state == state_loaded || (state == state_header && header_only)) return;
    std::string base = std::string(folder ? folder : "") + (file_name ? file_name : "");
    std::string path = base + ".AM2";
    if (!Misc::file_exists(path.c_str())) err.run("Error loading Animation : %1s", path.c_str());
    if (!name[0] && file_name && std::strlen(file_name) < name_size) std::strcpy(name, file_name);
    std::vector<uint8_t> bytes = File::read_whole(path.c_str());
    // A damaged file is refused as a missing one is.
    if (!read_bytes(bytes.data(), bytes.size(), header_only)) err.run("Error loading Animation : %1s", path.c_str());
    if (header_only) return;
    std::string skeleton = base + ".AM3";
    if (Misc::file_exists(skeleton.c_str())) {
        File f;
        if (f.open(skeleton.c_str(), 0)) {
            auto tree = std::make_unique<BoneTree>();
            if (tree->read(f)) {
                bones = std::move(tree);
                make_parent_relative();
            }
        }
    }
}

void AnimDef::ensure_loaded() {
    if (state == state_header) load("ANIM\\", name, false);
}

void AnimDef::deinit(bool keep_header) {
    if (keep_header && state != state_none) {
        for (auto& track : tracks) {
            track.clear();
            track.shrink_to_fit();
        }
        for (AnimClip& clip : clips) clip.keys_loaded = 0;
        bones.reset();
        parent_relative = 0;
        state = state_header;
        return;
    }
    clips.clear();
    clip_order.clear();
    tracks.clear();
    bones.reset();
    parent_relative = 0;
    track_count = clip_count = 0;
    for (auto& l : linked) l.reset();
    linked_count = 0;
    state = state_none;
}

int AnimDef::add_linked_def(const char* folder, const char* file_name, bool header_only) {
    if (linked_count >= max_linked) return linked_count;
    auto def = std::make_unique<AnimDef>();
    def->kind = kind;
    def->set_number = set_number;
    def->is_linked = 1;
    def->load(folder, file_name, header_only);
    linked[linked_count++] = std::move(def);
    return linked_count;
}

AnimDef* AnimDef::get_linked_def(int n) const {
    return n >= 1 && n <= linked_count ? linked[n - 1].get() : nullptr;
}

// Parent-relative tracks

void AnimDef::make_parent_relative() {
    if (!bones || parent_relative) return;
    const BoneTree& b = *bones;
    // Children before their parent, last child first; top-level bones stay.
    auto visit = [&](auto&& self, int bone) -> void {
        for (int c = b.get_last_child(bone); c != BoneTree::none; c = b.get_previous_sibling(c)) {
            self(self, c);
            convert_bone(c, bone);
        }
    };
    for (int top = b.get_first_child(BoneTree::root); top != BoneTree::none; top = b.get_next_sibling(top))
        visit(visit, top);
    parent_relative = 1;
}

void AnimDef::convert_bone(int bone, int parent) {
    if (bone < 0 || parent < 0 || bone >= track_count || parent >= track_count) return;
    const std::vector<AnimKey>& p = tracks[size_t(parent)];
    if (p.empty()) return;  // no parent pose: the track stays as it is
    size_t cursor = 0;
    for (AnimKey& key : tracks[size_t(bone)]) {
        AnimKey pose = p[0];
        if (p.size() >= 2) {
            while (cursor + 2 < p.size() && key.time > p[cursor + 1].time) ++cursor;
            const AnimKey& a = p[cursor];
            const AnimKey& n = p[cursor + 1];
            float span = n.time - a.time;
            float f = span != 0.0f ? (key.time - a.time) / span : 0.0f;
            if (f <= 0.001f)
                pose = a;
            else if (f >= 0.999f)
                pose = n;
            else
                interpolate(&pose, a, n, f);
        }
        Matrix own, parent_matrix, inverse, result;
        key.get_matrix(&own);
        pose.get_matrix(&parent_matrix);
        matrix_inverse(inverse, parent_matrix);
        matrix_multiply(result, own, inverse);
        quaternion_from_matrix(&key.rotation, &result);
        key.translation = {result.m[3][0], result.m[3][1], result.m[3][2]};
    }
}

// Sampling

int AnimDef::sample(int track, float t, const AnimKey** a, const AnimKey** b, float* f) const {
    if (track < 0 || size_t(track) >= tracks.size()) return 0;
    const std::vector<AnimKey>& k = tracks[size_t(track)];
    if (k.empty()) return 0;
    if (k.size() == 1 || t <= k.front().time) {
        *a = &k.front();
        return 1;
    }
    if (t >= k.back().time) {
        *a = &k.back();
        return 1;
    }
    // Interpolation search: a guess from the bounds' times, then a halving
    // step, with time(low) <= t < time(high) kept throughout.
    int low = 0, high = int(k.size()) - 1;
    while (high - low > 1) {
        double span = double(k[size_t(high)].time) - k[size_t(low)].time;
        double guess = span > 0 ? low + (double(t) - k[size_t(low)].time) / span * (high - low) : low;
        if (!(guess >= low + 1)) guess = low + 1;
        if (!(guess <= high - 1)) guess = high - 1;
        int g = int(guess);
        if (k[size_t(g)].time <= t)
            low = g;
        else
            high = g;
        int middle = (low + high) / 2;
        if (high - low > 1) {
            if (k[size_t(middle)].time <= t)
                low = middle;
            else
                high = middle;
        }
    }
    *a = &k[size_t(low)];
    *b = &k[size_t(high)];
    float span = (*b)->time - (*a)->time;
    // Repeated key times give the earlier key.
    *f = span > 0.0f ? (t - (*a)->time) / span : 0.0f;
    return 2;
}

void AnimDef::interpolate(AnimKey* out, const AnimKey& a, const AnimKey& b, float f) {
    out->time = a.time * (1.0f - f) + b.time * f;
    out->translation = {a.translation.x * (1.0f - f) + b.translation.x * f,
                        a.translation.y * (1.0f - f) + b.translation.y * f,
                        a.translation.z * (1.0f - f) + b.translation.z * f};
    quaternion_slerp(&out->rotation, &a.rotation, &b.rotation, f);
}

void AnimDef::apply_clip(Plane* mesh, int clip, int linked_number, float time, bool looping, const ActorDef* def) {
    if (linked_number != 0) {
        if (AnimDef* other = get_linked_def(linked_number)) other->apply_clip(mesh, clip, 0, time, looping, def);
        return;
    }
    if (state == state_header) ensure_loaded();
    if (state != state_loaded || !mesh || clip < 1 || clip > clip_count) return;
    const AnimClip& c = clips[size_t(clip - 1)];
    float length = c.get_length();
    float t;
    if (looping)
        t = length > 0.0f ? std::fmod(time, length) + c.start : c.start;
    else
        t = std::min(std::max(time + c.start, c.start), c.end);

    Plane* main = def && def->get_main_mesh() ? def->get_main_mesh() : mesh;
    const int32_t* map = def ? def->get_bone_map() : nullptr;
    int map_size = def ? def->get_bone_map_size() : 0;
    int frames = mesh->get_frame_count();
    for (int i = 0; i < track_count && i < main->get_frame_count(); ++i) {
        int frame = map ? (i < map_size ? map[i] : BoneTree::none) : i;
        if (frame < 0 || frame >= frames) continue;
        const AnimKey *a = nullptr, *b = nullptr;
        float f = 0.0f;
        int got = sample(i, t, &a, &b, &f);
        if (!got) continue;
        TransformNode* node = mesh->get_frame(frame);
        if (got == 2) {
            AnimKey k;
            interpolate(&k, *a, *b, f);
            k.get_matrix(&node->local);
        } else {
            a->get_matrix(&node->local);
        }
        node->set_changed();
    }
}

// Clips and actions

int AnimDef::find_clip(const char* clip_name) const {
    if (!clip_name) return 0;
    int low = 0, high = int(clip_order.size());
    while (low < high) {
        int middle = (low + high) / 2;
        if (compare_no_case(clips[size_t(clip_order[size_t(middle)])].name, clip_name) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < int(clip_order.size()) && compare_no_case(clips[size_t(clip_order[size_t(low)])].name, clip_name) == 0)
        return clip_order[size_t(low)] + 1;
    return 0;
}

const AnimClip* AnimDef::get_animation(int clip, int linked_number) const {
    const AnimDef* d = linked_number ? get_linked_def(linked_number) : this;
    if (!d || clip < 1 || clip > int(d->clips.size())) return nullptr;
    return &d->clips[size_t(clip - 1)];
}

void AnimDef::set_clip_params(int clip, int bake_mode, int bake_frames) {
    if (clip < 1 || clip > int(clips.size())) return;
    clips[size_t(clip - 1)].bake_mode = bake_mode;
    clips[size_t(clip - 1)].bake_frames = uint8_t(bake_frames);
}

// Two passes, loaded definitions first; the clip number, and the linked
// number in out_linked.
int AnimDef::search_linked(const char* clip_name, bool last_first, int* out_linked) const {
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < linked_count; ++j) {
            int n = last_first ? linked_count - j : j + 1;
            const AnimDef* d = get_linked_def(n);
            if (!d || (d->state == state_loaded) != (pass == 0)) continue;
            if (int clip = d->find_clip(clip_name)) {
                *out_linked = n;
                return clip;
            }
        }
    }
    return 0;
}

int AnimDef::find_action(int* out_clip, int* out_linked, int action, int owner_kind, const Actor* actor) {
    *out_clip = 0;
    *out_linked = 0;
    const char* chosen = nullptr;
    std::string story;
    switch (owner_kind) {
        case 1:
            chosen = action_names::name(action_names::preview, action);
            break;
        case 2:
        case 5: {
            int16_t values[2] = {};
            if (anim_def_hooks.item_values && anim_def_hooks.item_values(owner_kind, actor ? actor->get_owner() : nullptr, values) &&
                values[0] == 5 && (values[1] == 54 || values[1] == 55) && action == 0)
                action = 4;
            // An item action outside the item table is refused, not looked up as a unit's.
            const char* item_name = action_names::name(action_names::item, action);
            if (!item_name) break;
            if (int clip = find_clip(item_name)) return *out_clip = clip;
            chosen = action_names::name(action_names::unit, action);
            break;
        }
        case 6: {
            const char* unit_name = action_names::name(action_names::unit, action);
            int character = actor && anim_def_hooks.story_character ? anim_def_hooks.story_character(actor) : 0;
            const char* person = character && anim_def_hooks.story_character_name
                                     ? anim_def_hooks.story_character_name(character)
                                     : nullptr;
            if (unit_name && person) {
                story = std::string(person) + "_" + unit_name;
                int reloads = anim_def_hooks.reload_counter ? anim_def_hooks.reload_counter() : 0;
                if (character == 10 && (reloads == 0 || reloads > 10)) story += "After";
                if (int clip = find_clip(story.c_str())) return *out_clip = clip;
                if (int clip = search_linked(story.c_str(), true, out_linked)) return *out_clip = clip;
            }
            chosen = unit_name;
            break;
        }
        case 10:
        case 11:
            chosen = action_names::name(action_names::unit, action);
            break;
        case 8:
        case 9:
            chosen = action_names::name(action_names::held_item, action);
            break;
        case 26:
            chosen = action_names::name(action_names::walker, action);
            break;
        default:
            chosen = "idle";
            break;
    }
    if (chosen && clip_count > 0) {
        if (int clip = find_clip(chosen)) return *out_clip = clip;
        if (int clip = search_linked(chosen, false, out_linked)) return *out_clip = clip;
    }
    err.run("Cannot find a action for ACTION_ID: %d in %s!", action, name);
}

int AnimDef::get_action_clip(int action, int owner_kind, const Actor* actor) {
    int clip = 0, linked_number = 0;
    return find_action(&clip, &linked_number, action, owner_kind, actor);
}
