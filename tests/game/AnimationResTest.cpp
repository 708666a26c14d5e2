#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "engine/model/AnimDef.h"
#include "firm/Firm.h"

namespace {

using game_test::Row;

Row anim_row(const std::string& kind, const std::string& file, const std::string& head_body,
             const std::string& resident, const std::string& base = "",
             const std::vector<std::string>& linked = {}) {
    Row r = {kind, file, head_body, resident, base};
    for (int i = 0; i < 25; ++i) r.push_back(size_t(i) < linked.size() ? linked[size_t(i)] : "");
    return r;
}

// COOK resident; PEOPLE with two linked definitions on COOK; USERBODY only
// with the player's file; SITTER based on USERBODY; WALKER; INTRO resident.
class AnimationResTest : public game_test::CharacterTables {
  protected:
    void load(bool with_head_body_file) {
        for (const char* name :
             {"COOK", "PEOPLE", "PEOPLE_SIT", "PEOPLE_EAT", "USERBODY", "SITTER", "WALKER", "INTRO"})
            write_animation(name);
        if (with_head_body_file) write_head_body({});
        write_set({{"ANIMATE", game_test::animate_table({
                                   anim_row("UNIT", "COOK", "N", "Y"),
                                   anim_row("unit", "PEOPLE", "N", "n", "cook", {"PEOPLE_SIT", "PEOPLE_EAT"}),
                                   anim_row("UNIT", "USERBODY", "y", "N", "PEOPLE"),
                                   anim_row("ITEM", "SITTER", "N", "N", "USERBODY"),
                                   anim_row("GENERAL", "WALKER", "N", "N"),
                                   anim_row("GENERAL", "INTRO", "N", "Y", "NOWHERE"),
                               })}});
        animation_res.init();
    }
    static AnimDef* def(const char* name) { return animation_res.find_animation(name, nullptr, nullptr); }
};

TEST_F(AnimationResTest, FlaggedRowIsThereOnlyWithThePlayersFile) {
    struct Case {
        bool file;
        int count, sitter, walker, sitter_base, userbody;
    };
    for (const Case& c : {Case{false, 5, 3, 4, 0, 0}, Case{true, 6, 4, 5, 3, 3}}) {
        SCOPED_TRACE(c.file ? "with HEADBODY.RES" : "without HEADBODY.RES");
        load(c.file);
        ASSERT_EQ(animation_res.count(), c.count);
        EXPECT_EQ(animation_res.find_set("sitter"), c.sitter);
        EXPECT_EQ(animation_res.find_set("WALKER"), c.walker);
        EXPECT_EQ(animation_res.find_set("USERBODY"), c.userbody);
        const AnimationSet& sitter = *animation_res.get_set(c.sitter);
        EXPECT_EQ(sitter.number, c.sitter);
        EXPECT_EQ(sitter.kind, 2);
        EXPECT_EQ(sitter.base_set, c.sitter_base);
        EXPECT_EQ(sitter.definition->set_number, c.sitter);
        EXPECT_EQ(sitter.definition->partner_set, c.sitter_base);
        animation_res.deinit();
        std::filesystem::remove("USERDATA/HEADBODY/HEADBODY.RES");
    }
}

TEST_F(AnimationResTest, SetsKeepKindsBasesAndLinkedDefinitions) {
    load(false);
    const AnimationSet& cook = *animation_res.get_set(1);
    const AnimationSet& people = *animation_res.get_set(2);
    EXPECT_EQ(cook.kind, 3);
    EXPECT_EQ(cook.resident, 1);
    EXPECT_EQ(cook.definition->get_state(), AnimDef::state_loaded);
    EXPECT_EQ(people.kind, 3);
    EXPECT_EQ(people.resident, 0);
    EXPECT_EQ(people.base_set, 1);
    EXPECT_EQ(people.definition->get_state(), AnimDef::state_header);
    ASSERT_EQ(people.linked_count, 2);
    EXPECT_STREQ(people.get_animation(2)->get_name(), "PEOPLE_EAT");
    EXPECT_EQ(people.get_animation(2)->get_state(), AnimDef::state_header);
    EXPECT_EQ(people.get_animation(2)->set_number, 2);
    EXPECT_EQ(animation_res.get_set(5)->base_set, 0) << "a base that names no row";

    int set = -1, entry = -1;
    EXPECT_EQ(animation_res.find_animation("people_eat", &set, &entry), people.get_animation(2));
    EXPECT_EQ(set, 2);
    EXPECT_EQ(entry, 2);
    EXPECT_EQ(animation_res.find_animation("INTRO", &set, &entry), animation_res.get_set(5)->definition);
    EXPECT_EQ(entry, 0);
    EXPECT_EQ(animation_res.find_animation("NONE", &set, &entry), nullptr);
    EXPECT_EQ(set, 5) << "outputs untouched when nothing is found";
    EXPECT_EQ(animation_res.find_set("PEOPLE_SIT"), 0) << "sets are found by their main definition only";

    const AnimClip* walk1 = def("WALKER")->get_animation(1);
    const AnimClip* walk2 = def("WALKER")->get_animation(2);
    ASSERT_TRUE(walk1 && walk2);
    EXPECT_EQ(walk1->bake_mode, 1);
    EXPECT_EQ(walk1->bake_frames, 2);
    EXPECT_EQ(walk2->bake_mode, 1);
    EXPECT_EQ(walk2->bake_frames, 12);
}

TEST_F(AnimationResTest, UnusedDefinitionsGoBackToTheirHeaders) {
    Firm firm;
    struct Case {
        const char* what;
        const char* name;
        bool touched;
        uint32_t later;
        int view;
        Firm* current;
        uint8_t state;
    };
    const Case cases[] = {
        {"touched, 15 s in the city view", "PEOPLE_SIT", true, 15000, view_modes::city, nullptr,
         AnimDef::state_header},
        {"touched, just under 15 s", "PEOPLE_SIT", true, 14999, view_modes::city, nullptr,
         AnimDef::state_loaded},
        {"in the place view", "PEOPLE", true, 60000, view_modes::place, nullptr, AnimDef::state_loaded},
        {"city view showing a restaurant", "PEOPLE", true, 60000, view_modes::city, &firm,
         AnimDef::state_loaded},
        {"never touched", "PEOPLE", false, 60000, view_modes::city, nullptr, AnimDef::state_loaded},
        {"resident main definition", "COOK", true, 60000, view_modes::city, nullptr, AnimDef::state_loaded},
        {"resident INTRO", "INTRO", true, 60000, view_modes::city, nullptr, AnimDef::state_header},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(false);
        sys.now = 5000;
        int set = 0, entry = 0;
        AnimDef* d = animation_res.find_animation(c.name, &set, &entry);
        ASSERT_TRUE(d);
        d->ensure_loaded();
        ASSERT_EQ(d->get_state(), AnimDef::state_loaded);
        if (c.touched) animation_res.get_set(set)->touch(entry);
        sys.now = 5000 + c.later;
        sys.view_mode = int8_t(c.view);
        city_view.firm_under_selection = c.current;
        animation_res.process();
        EXPECT_EQ(d->get_state(), c.state);
        if (c.touched && c.state == AnimDef::state_header) {
            EXPECT_EQ(animation_res.get_set(set)->stamps[entry], 0u);
        }
        sys.view_mode = view_modes::city;
        city_view.firm_under_selection = nullptr;
        animation_res.deinit();
    }
}

TEST_F(AnimationResTest, ATouchedDefinitionLoadsAgainAfterItsRelease) {
    load(false);
    AnimDef* sit = def("PEOPLE_SIT");
    sit->ensure_loaded();
    animation_res.get_set(2)->touch(1);
    sys.now += 15000;
    animation_res.process();
    ASSERT_EQ(sit->get_state(), AnimDef::state_header);
    sit->ensure_loaded();
    animation_res.get_set(2)->touch(1);
    EXPECT_EQ(sit->get_state(), AnimDef::state_loaded);
    EXPECT_EQ(animation_res.get_set(2)->stamps[1], sys.now);
}

TEST_F(AnimationResTest, EachStepLooksAtTwentyFiveSets) {
    std::vector<Row> rows;
    for (int i = 1; i <= 30; ++i) {
        std::string name = "SET" + std::to_string(i);
        write_animation(name);
        rows.push_back(anim_row("UNIT", name, "N", "N"));
    }
    write_set({{"ANIMATE", game_test::animate_table(rows)}});
    animation_res.init();
    for (int n = 1; n <= 30; ++n) {
        animation_res.get_set(n)->definition->ensure_loaded();
        animation_res.get_set(n)->touch(0);
    }
    sys.now += 15000;
    auto loaded = [] {
        int k = 0;
        for (int n = 1; n <= animation_res.count(); ++n)
            k += animation_res.get_set(n)->definition->get_state() == AnimDef::state_loaded;
        return k;
    };
    animation_res.process();
    EXPECT_EQ(loaded(), 5);
    animation_res.process();
    EXPECT_EQ(loaded(), 0);
}

}  // namespace
