// Walker emitters: what an add makes (a residential source of weight 100),
// the city's list kept with adds and deletes, and the lookups by id.
#include <gtest/gtest.h>

#include "city/City.h"
#include "city/CityArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

class WalkerEmitterTest : public ::testing::Test {
  protected:
    void TearDown() override {
        walker_emitter_array.clear();
        city_array.deinit();
    }
};

TEST_F(WalkerEmitterTest, AnAddedEmitterIsResidentialOfWeightHundredAndListedInItsCity) {
    const int16_t city_id = city_array.add_city(4, 4, 1);
    const int16_t id = walker_emitter_array.add_emitter(city_id, 256.5f, 768.0f);
    ASSERT_EQ(id, 1);
    const WalkerEmitter* e = walker_emitter_array.get(id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, id);
    EXPECT_EQ(e->city_id, city_id);
    EXPECT_FLOAT_EQ(e->x, 256.5f);
    EXPECT_FLOAT_EQ(e->y, 768.0f);
    EXPECT_EQ(e->kind, 4);
    EXPECT_EQ(e->weight, 100);
    EXPECT_EQ(e->selected, 0);
    EXPECT_EQ(e->get_visitor_count(), 0);
    const City* city = city_array.get(city_id);
    ASSERT_EQ(city->get_walker_emitter_count(), 1);
    EXPECT_EQ(city->get_walker_emitter(1), e);
}

// What the map reader does with each record: an add, then its weight and
// the kind of its letter.
TEST_F(WalkerEmitterTest, KindAndWeightAreTheCallersToSet) {
    const int16_t city_id = city_array.add_city(4, 4, 1);
    const struct {
        uint8_t kind;
        int32_t weight;
    } cases[] = {{1, 0}, {2, 20}, {3, 200}, {5, 100000}};
    for (const auto& c : cases) {
        WalkerEmitter* e = walker_emitter_array.get(walker_emitter_array.add_emitter(city_id, 0, 0));
        e->kind = c.kind;
        e->weight = c.weight;
    }
    const City* city = city_array.get(city_id);
    ASSERT_EQ(city->get_walker_emitter_count(), 4);
    for (int n = 1; n <= 4; ++n) {
        const WalkerEmitter* e = city->get_walker_emitter(n);
        EXPECT_EQ(e->id, n) << "listed in the order added";
        EXPECT_EQ(e->kind, cases[n - 1].kind);
        EXPECT_EQ(e->weight, cases[n - 1].weight);
    }
}

TEST_F(WalkerEmitterTest, GetIsNullForEmptyAndOutOfRangeIds) {
    const int16_t city_id = city_array.add_city(4, 4, 1);
    const int16_t a = walker_emitter_array.add_emitter(city_id, 1, 1);
    const int16_t b = walker_emitter_array.add_emitter(city_id, 2, 2);
    walker_emitter_array.delete_emitter(a);
    for (int id : {0, -1, int(a), b + 1, 30000}) EXPECT_EQ(walker_emitter_array.get(id), nullptr) << id;
    ASSERT_NE(walker_emitter_array.get(b), nullptr);

    const City* city = city_array.get(city_id);
    ASSERT_EQ(city->get_walker_emitter_count(), 1) << "a delete leaves its city's list";
    EXPECT_EQ(city->get_walker_emitter(1)->id, b);
    EXPECT_EQ(walker_emitter_array.add_emitter(city_id, 3, 3), a) << "the emptied id is taken again";
    walker_emitter_array.delete_emitter(a);
    walker_emitter_array.delete_emitter(a);  // twice: nothing more
    EXPECT_EQ(city->get_walker_emitter_count(), 1);
}

TEST_F(WalkerEmitterTest, AnEmitterOfNoLiveCityIsMadeButListedNowhere) {
    const int16_t city_id = city_array.add_city(4, 4, 1);
    const int16_t id = walker_emitter_array.add_emitter(int16_t(city_id + 1), 5, 5);
    ASSERT_NE(walker_emitter_array.get(id), nullptr);
    EXPECT_EQ(city_array.get(city_id)->get_walker_emitter_count(), 0);
    walker_emitter_array.delete_emitter(id);
    EXPECT_EQ(walker_emitter_array.get(id), nullptr);
}

}  // namespace
