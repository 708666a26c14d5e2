// The decoration and building-mesh commands' tests: the game's city view on
// the editor fixture's city in a scratch game folder, a scripted host and
// scripted chooser answers (a path, and the filter the chooser was left
// on), and box models given in code.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "platform/system/Path.h"
#include "platform/window/FileChooser.h"
#include "support/ScratchFolder.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace editor_test {

struct ChooserScript {
    struct Answer {
        std::string path;  // empty: cancelled
        int filter = 1;
    };
    std::deque<Answer> answers;
    std::vector<std::string> titles, folders;
    std::vector<std::vector<std::string>> filter_labels;
};
inline ChooserScript chooser_script;

inline int scripted_chooser(const EditorFileDialog& d, std::string& chosen) {
    ChooserScript& s = chooser_script;
    s.titles.push_back(d.title);
    s.folders.push_back(d.folder);
    s.filter_labels.emplace_back();
    if (d.filters)
        for (int i = 0; i < d.filter_count; ++i) s.filter_labels.back().push_back(d.filters[i].label);
    else
        s.filter_labels.back().push_back(d.filter_label);
    if (s.answers.empty()) return 0;
    const ChooserScript::Answer a = s.answers.front();
    s.answers.pop_front();
    if (d.chosen_filter) *d.chosen_filter = a.filter;
    chosen = a.path;
    return a.path.empty() ? 0 : 1;
}

// A closed box of side `size` with its lowest corner at the origin, one
// material of that diffuse colour.
inline ActorDef* box_model(float size, uint32_t diffuse = 0) {
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, 1);
    mesh->add_materials(1);
    mesh->get_material(0)->diffuse = diffuse;
    mesh->add_vertices(8);
    auto* v = static_cast<Vertex36*>(mesh->get_vertices());
    for (int i = 0; i < 8; ++i) {
        v[i] = Vertex36{};
        v[i].position = Vector3{i & 1 ? size : 0, i & 2 ? size : 0, i & 4 ? size : 0};
        v[i].normal = Vector3{0, 0, 1};
        v[i].colour = 0xFFFFFFFFu;
    }
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    const int t = mesh->add_triangles(12);
    for (int i = 0; i < 12; ++i) mesh->set_triangle(t + i, 0, faces[i][0], faces[i][1], faces[i][2]);
    auto* def = new ActorDef();
    const float bounds[4] = {size / 2, size / 2, size / 2, size};
    def->create_from_plane(mesh, bounds);
    return def;
}

class DecorCommandsFixture : public EditorToolFixture {
  protected:
    DecorCommandsFixture() : EditorToolFixture(city_view) {}
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        plat::forget_path_cache();
        EditorToolFixture::SetUp();
        city_edit_menu.set_host(&host);
        chooser_script = ChooserScript{};
        EditorFileDialog::set_chooser(scripted_chooser);
    }
    void TearDown() override {
        EditorFileDialog::set_chooser(nullptr);
        city_edit_menu.set_host(nullptr);
        city_edit_menu.remove_palette();
        view.free_edit_mesh();
        if (view.decor_preview_info) decor_info_array.release(view.decor_preview_info);
        view.decor_preview_info = nullptr;
        view.decor_preview = 0;
        for (int n = CityView::actor_list.size(); n >= 1; --n) view.clear_actor_link(n);
        CityView::actor_list.deinit();
        decor_array.deinit();
        decor_info_array.deinit();
        EditorToolFixture::TearDown();
        plat::forget_path_cache();
        folder.reset();
    }

    // A model entry of an empty file in the folder whose model is given.
    DecorInfo* model(const char* name, ActorDef* def, const char* in = "MODEL/EXTERIOR/DECOR/") {
        folder->write(std::string(in) + name + ".SMO", {});
        plat::forget_path_cache();
        std::string game_folder = in;
        for (char& c : game_folder)
            if (c == '/') c = '\\';
        DecorInfo* info = decor_info_array.look_up(name, game_folder.c_str());
        if (!info) return nullptr;
        info->model = def;
        decor_info_array.add_ref(info);  // the test's own
        return info;
    }
    Decor* add_decor(DecorInfo* info, float x, float y, float z = 0, bool selected = true) {
        Decor* d = decor_array.get(decor_array.add_decor(view.city_id, 0, info));
        d->position[0] = x, d->position[1] = y, d->position[2] = z;
        d->selected = selected ? 1 : 0;
        view.setup_decor_actor(d);
        return d;
    }
    Actor* actor_of(const Decor* d) const { return CityView::actor_list.get(d->actor_id); }
    int decor_count() const { return city->get_decor_count(); }
    static EditMenuItem item(int32_t selector) {
        return EditMenuItem("", "", "", selector, "", nullptr, nullptr);
    }
    void answer(const std::string& path, int filter = 1) { chooser_script.answers.push_back({path, filter}); }
    bool has_message(const std::string& text) const {
        for (const std::string& m : host.messages)
            if (m == text) return true;
        return false;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder->path(name)); }

    std::unique_ptr<test_support::ScratchFolder> folder;
    ScriptedHost host;
};

}  // namespace editor_test
