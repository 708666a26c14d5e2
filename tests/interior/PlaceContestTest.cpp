// A place's names: its event script and its contest's script, whose name
// alone tells whether the place holds a contest.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "firm/CookCont.h"
#include "interior/Place.h"

namespace {

TEST(PlaceContest, ActiveExactlyWhileTheContestNamesAScript) {
    EXPECT_FALSE(Place::is_contest_active(nullptr));
    Place place;
    EXPECT_FALSE(Place::is_contest_active(&place)) << "a new place holds no contest";
    place.cook_cont.set_script_name("CONTEST1");
    EXPECT_TRUE(Place::is_contest_active(&place));
    EXPECT_STREQ(place.cook_cont.get_script_name(), "CONTEST1");
    EXPECT_EQ(static_cast<const void*>(place.cook_cont.get_script_name()),
              static_cast<const void*>(&place.cook_cont))
        << "the name is the contest's first field";
    place.cook_cont.set_script_name("");
    EXPECT_FALSE(Place::is_contest_active(&place));
    place.cook_cont.set_script_name("X");
    place.cook_cont.set_script_name(nullptr);
    EXPECT_FALSE(Place::is_contest_active(&place)) << "null empties the name";
}

TEST(PlaceContest, NamesKeepAtMostTwoHundredSixtyCharacters) {
    // The contest's name is kept as given; one that would not fit is
    // refused whole rather than cut into another name.
    const struct {
        size_t length;
        size_t kept;
        size_t contest_kept;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {249, 249, 249}, {260, 260, 260}, {261, 260, 0}, {1000, 260, 0}};
    for (const auto& c : cases) {
        const std::string name(c.length, 'a');
        Place place;
        place.set_script_name(name.c_str());
        place.cook_cont.set_script_name(name.c_str());
        EXPECT_EQ(std::strlen(place.get_script_name()), c.kept) << c.length;
        EXPECT_EQ(std::strlen(place.cook_cont.get_script_name()), c.contest_kept) << c.length;
        EXPECT_EQ(place.script_flag, 1) << "the script is loaded at the next step";
    }
}

}  // namespace
