#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "GameTables.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageRes.h"
#include "game/calendar/MessageSys.h"
#include "unit/opinions/OpinionArray.h"

namespace {

using game_test::GameTables;
using game_test::MessageRow;

MessageRow row(const char* period, const char* expiry, const char* unique = "N", const char* value1 = "0") {
    MessageRow r;
    r.period = period;
    r.expiry = expiry;
    r.unique = unique;
    r.value1 = value1;
    return r;
}

class MessageTest : public GameTables {
  protected:
    // 1 unique, 2 not unique, 3 expires per day, 4 per month, 5 the
    // opinions rule once an hour at 3 opinions.
    void load_standard() {
        load_messages({row("SKIP", "SKIP", "Y"), row("SKIP", "SKIP"), row("SKIP", "PERIOD"),
                       row("SKIP", "MONTH"), row("HOUR", "SKIP", "N", "3")},
                      {"%1s has opened.", "Note: %1s", "Daily news", "Monthly news", "%1s has 3 opinions"});
    }
    static std::vector<int> definitions_of(int occupier) {
        std::vector<int> defs;
        const Firm* f = firm(occupier);
        for (int n = 1; n <= f->get_message_count(); ++n)
            defs.push_back(message_array.get(f->get_message(n))->message);
        return defs;
    }
};

TEST_F(MessageTest, RecordColumnsBecomeTheDefinition) {
    MessageRow a;
    a.scope = "global";
    a.priority = "Urgent";
    a.period = "hour";
    a.expiry = "PERIOD";
    a.unit = "chef";
    a.code = "CRITIC";
    a.title = "Caf\x82  au lait";
    a.first = "y";
    a.unique = "Y";
    a.value1 = "    12";  // value 1 has 6 characters of its own
    a.value2 = "34";
    MessageRow b;
    b.scope = "PLACE";
    b.priority = "HIGH";
    b.period = "DAY";
    b.expiry = "NEVER";
    b.unit = "NOBODY";
    b.value1 = "7x";
    load_messages({a, b}, {"Template one", "Template two"});
    ASSERT_EQ(message_res.get_count(), 2);
    const MessageDef* d = message_res.get_message(1);
    EXPECT_EQ(d->id, 1);
    EXPECT_EQ(d->scope, MessageDef::scope_global);
    EXPECT_EQ(d->priority, MessageDef::urgent);
    EXPECT_EQ(d->post_period, 1);
    EXPECT_EQ(d->expiry, 1);
    EXPECT_EQ(d->unit_kind, 2) << "unit codes compare without case";
    EXPECT_STREQ(d->code, "CRITIC");
    EXPECT_STREQ(d->title, "Caf\xE9 au lait") << "high characters mapped, blank runs squeezed";
    EXPECT_EQ(d->flags, MessageDef::flag_first | MessageDef::flag_unique);
    EXPECT_EQ(d->value1, 12) << "value 1 does not run into value 2";
    EXPECT_EQ(d->value2, 34);
    EXPECT_STREQ(d->text, "Template one");
    const MessageDef* e = message_res.get_message(2);
    EXPECT_EQ(e->scope, 0);
    EXPECT_EQ(e->priority, 0);
    EXPECT_EQ(e->post_period, 0);
    EXPECT_EQ(e->expiry, 0);
    EXPECT_EQ(e->unit_kind, 0);
    EXPECT_EQ(e->flags, 0);
    EXPECT_EQ(e->value1, 7);
}

// The table as another program writes it: numbers right-aligned in their
// columns, put into the data set as it stands.
TEST_F(MessageTest, LoadsAMessageTableWrittenByPythonDbf) {
    const std::string script = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'scope C(8); priority C(8); period C(8); expiry C(8); unit C(8); code C(16); '
              'title C(64); note C(128); first C(1); uniq C(1); value1 N(6,0); value2 N(8,0)',
              dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('FIRM', 'URGENT', 'HOUR', 'MONTH', 'waiter', 'OPINIONS', 'Opinions', '', 'N', 'Y', 25, 123456))
t.append(('UNIT', 'MINOR', 'SKIP', 'SKIP', '', 'QUIT', 'Quit', '', 'Y', 'N', -3, 0))
t.close()
)";
    std::ofstream("write.py") << script;
    ASSERT_EQ(std::system("/usr/bin/python3 -W ignore write.py MESSAGE.DBF 2>&1"), 0)
        << "python3-dbf is needed (scripts/setup installs it)";
    write_texts({"one", "two"});
    write_set({{"UNIT", game_test::unit_table({"CUSTOMER", "CHEF", "WAITER"})},
               {"MESSAGE", test_support::read_file("MESSAGE.DBF")}});
    unit_res.init();
    message_res.init();
    ASSERT_EQ(message_res.get_count(), 2);
    const MessageDef* a = message_res.get_message(1);
    EXPECT_EQ(a->scope, MessageDef::scope_firm);
    EXPECT_EQ(a->post_period, 1);
    EXPECT_EQ(a->expiry, 2);
    EXPECT_EQ(a->unit_kind, 3);
    EXPECT_EQ(a->flags, MessageDef::flag_unique);
    EXPECT_EQ(a->value1, 25);
    EXPECT_EQ(a->value2, 123456);
    const MessageDef* b = message_res.get_message(2);
    EXPECT_EQ(b->scope, MessageDef::scope_unit);
    EXPECT_EQ(b->flags, MessageDef::flag_first);
    EXPECT_EQ(b->value1, -3);
    EXPECT_STREQ(b->text, "two");
}

TEST_F(MessageTest, ATooLongTextStopsTheProgram) {
    EXPECT_EXIT(load_messages({row("SKIP", "SKIP"), row("SKIP", "SKIP"), row("SKIP", "SKIP")},
                              {"short", std::string(496, 'a'), std::string(497, 'b')}),
                ::testing::ExitedWithCode(254), "MessageID: 3 is too long!");
}

TEST_F(MessageTest, UniqueMessageKeepsOneCopyOfEachText) {
    load_standard();
    const int f = add_firm(1, player);
    EXPECT_NE(message_sys.post_firm_message(1, f, "Chez Nous"), 0);
    EXPECT_EQ(message_sys.post_firm_message(1, f, "Chez Nous"), 0) << "same text again";
    EXPECT_NE(message_sys.post_firm_message(1, f, "Le Coin"), 0) << "another text";
    EXPECT_NE(message_sys.post_firm_message(2, f, "Chez Nous"), 0);
    EXPECT_NE(message_sys.post_firm_message(2, f, "Chez Nous"), 0) << "not unique";
    ASSERT_EQ(firm(f)->get_message_count(), 4);
    EXPECT_STREQ(message_array.get(firm(f)->get_message(1))->get_text(), "Chez Nous has opened.");
    EXPECT_STREQ(message_array.get(firm(f)->get_message(2))->get_text(), "Le Coin has opened.");
    EXPECT_EQ(message_sys.post_firm_message(99, f, "x"), 0) << "no such definition";
    EXPECT_EQ(message_sys.post_firm_message(1, 77, "x"), 0) << "no such restaurant";
}

TEST_F(MessageTest, TemplatesAreNeverPrintfFormats) {
    load_messages({row("SKIP", "SKIP")}, {"%s%s%n %x 100%% for %1s"});
    const int f = add_firm(1, player);
    const int id = message_sys.post_firm_message(1, f, "Bob");
    ASSERT_NE(id, 0);
    // The text formatter's rules: a '%' without a number keeps only the '%'.
    EXPECT_STREQ(message_array.get(id)->get_text(), "%%% % 100% for Bob");
}

TEST_F(MessageTest, PostingToEveryRestaurantOfEveryCity) {
    load_standard();
    const int a = add_firm(1, player), b = add_firm(2, rival), c = add_firm(2, player);
    firm(b)->add_message(1, "Rival SA has opened.");
    message_sys.post_message(1, "Rival SA");
    message_sys.post_message(2, "Rival SA");
    EXPECT_EQ(definitions_of(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(definitions_of(b), (std::vector<int>{1, 2})) << "AI restaurants too, a unique text once";
    EXPECT_EQ(definitions_of(c), (std::vector<int>{1, 2}));
    EXPECT_STREQ(message_array.get(firm(c)->get_message(2))->get_text(), "Note: Rival SA");
    EXPECT_EQ(message_array.get(firm(c)->get_message(2))->occupier, c);
}

TEST_F(MessageTest, ExpiryFollowsTheFlagsOfTheClock) {
    load_standard();
    const int f = add_firm(1, player);
    for (int d : {2, 3, 4}) firm(f)->add_message(d, "news");
    const int read = firm(f)->add_message(2, "read and removed");
    message_array.get(read)->state = GameMessage::state_removed;
    message_sys.process();
    EXPECT_EQ(definitions_of(f), (std::vector<int>{2, 3, 4})) << "only the removed one goes without a flag";
    message_sys.mark_expiry(1);
    message_sys.process();
    EXPECT_EQ(definitions_of(f), (std::vector<int>{2, 4}));
    message_sys.mark_expiry(2);
    message_sys.process();
    EXPECT_EQ(definitions_of(f), (std::vector<int>{2})) << "\"SKIP\" stays";
    EXPECT_FALSE(message_sys.is_expiry_marked(1));
    EXPECT_FALSE(message_sys.is_expiry_marked(2));
}

TEST_F(MessageTest, ADayChangeExpiresTheDailyMessages) {
    load_standard();
    settings.calendar_period = 2;
    const int f = add_firm(1, player);
    firm(f)->add_message(3, "today");
    game_clock.minute = 1439.5f;
    frame(1000);
    message_sys.process();
    EXPECT_EQ(firm(f)->get_message_count(), 0);
}

TEST_F(MessageTest, IdsOfRemovedMessagesAreReused) {
    const int a = message_array.add_message(2, "a", 0);
    const int b = message_array.add_message(2, "b", 0);
    const int c = message_array.add_message(2, nullptr, 0);
    EXPECT_EQ(message_array.get(c)->get_text(), nullptr);
    message_array.remove_message(b);
    message_array.remove_message(b);  // twice changes nothing
    EXPECT_TRUE(message_array.is_deleted(b));
    EXPECT_EQ(message_array.add_message(2, "d", 0), b);
    message_array.remove_message(a);
    message_array.remove_message(c);
    EXPECT_EQ(message_array.add_message(2, "e", 0), c) << "the latest freed first";
    EXPECT_EQ(message_array.add_message(2, "f", 0), a);
    EXPECT_EQ(message_array.add_message(2, "g", 0), 4);
    EXPECT_STREQ(message_array.get(b)->get_text(), "d");
    EXPECT_EQ(message_array.get(4)->id, 4);
}

TEST_F(MessageTest, AMessageRecordsWhenItWasPosted) {
    sys.game_time = 123456;
    game_clock.minute = 754.8f;
    const int id = message_array.add_message(3, "x", 9);
    const GameMessage* m = message_array.get(id);
    EXPECT_EQ(m->message, 3);
    EXPECT_EQ(m->occupier, 9);
    EXPECT_EQ(m->game_time, 123456u);
    EXPECT_EQ(m->date, game_clock.today);
    EXPECT_EQ(m->minute, 754);
    EXPECT_EQ(m->state, GameMessage::state_unread);
}

TEST_F(MessageTest, HourlyRulePostsOncePerFrameToThePlayersRestaurants) {
    load_standard();
    const int busy = add_firm(1, player), quiet = add_firm(1, player), ai = add_firm(2, rival);
    for (const auto& [restaurant, count] : {std::pair{busy, 3}, {quiet, 2}, {ai, 10}})
        for (int n = 0; n < count; ++n) opinion_array.add(1, 0, int16_t(restaurant));
    game_clock.minute = 600;
    frame(5 * 60 * 1000);  // five hours in one frame
    message_sys.process();
    EXPECT_EQ(definitions_of(busy), (std::vector<int>{5}));
    EXPECT_STREQ(message_array.get(firm(busy)->get_message(1))->get_text(), "Firm 1 has 3 opinions");
    EXPECT_TRUE(definitions_of(quiet).empty()) << "below value 1";
    EXPECT_TRUE(definitions_of(ai).empty()) << "AI restaurants have no periodic messages";
    message_sys.process();
    EXPECT_EQ(definitions_of(busy).size(), 1u) << "no new hour, no new post";
    frame(60 * 1000);
    message_sys.process();
    EXPECT_EQ(definitions_of(busy).size(), 2u);
}

TEST_F(MessageTest, CountsAndEarliestDateOverThePlayersRestaurants) {
    const int a = add_firm(1, player), b = add_firm(1, player), ai = add_firm(1, rival);
    const int32_t day1 = game_clock.today;
    firm(ai)->add_message(2, "old");
    message_array.get(firm(ai)->get_message(1))->date = day1 - 10;
    firm(a)->add_message(2, "a1");
    game_clock.today = day1 + 1;
    firm(a)->add_message(2, "a2");
    firm(b)->add_message(2, "b1");
    message_array.get(firm(b)->get_message(1))->state = GameMessage::state_read;
    EXPECT_EQ(message_array.get_earliest_date(), day1);
    int unread = 0;
    EXPECT_EQ(message_array.count_for(0, &unread, 0), 3);
    EXPECT_EQ(unread, 2);
    unread = 0;
    EXPECT_EQ(message_array.count_for(a, &unread, 0), 2);
    EXPECT_EQ(unread, 2);
    unread = 5;
    EXPECT_EQ(message_array.count_for(0, &unread, day1 + 1), 2);
    EXPECT_EQ(unread, 6) << "adds to the count it is given";
    message_array.deinit();
    EXPECT_EQ(message_array.get_earliest_date(), 0);
}

}  // namespace
