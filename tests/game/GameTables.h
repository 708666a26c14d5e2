// A standard data set of the game core's tables, written into a scratch
// folder that is the current folder while the test runs, with the message
// texts ("MESS") beside it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/calendar/AwardRes.h"
#include "game/calendar/MessageRes.h"
#include "game/calendar/TipsRes.h"
#include "support/ScratchFolder.h"
#include "unit/UnitRes.h"
#include "writers/DataWriters.h"
#include "writers/TxrWriter.h"

namespace game_test {

// One "MESSAGE" row in the table's columns.
struct MessageRow {
    std::string scope = "FIRM", priority = "NORMAL", period = "SKIP", expiry = "SKIP", unit, code = "CODE",
                title = "Title", first = "N", unique = "N", value1 = "0", value2 = "0";
};

inline writers::Bytes message_table(const std::vector<MessageRow>& rows) {
    writers::DbfWriter w;
    w.field("SCOPE", 'C', 8).field("PRIORITY", 'C', 8).field("PERIOD", 'C', 8).field("EXPIRY", 'C', 8);
    w.field("UNIT", 'C', 8).field("CODE", 'C', 16).field("TITLE", 'C', 64).field("NOTE", 'C', 128);
    w.field("FIRST", 'C', 1).field("UNIQUE", 'C', 1).field("VALUE1", 'C', 6).field("VALUE2", 'C', 8);
    for (const MessageRow& r : rows)
        w.row({r.scope, r.priority, r.period, r.expiry, r.unit, r.code, r.title, "", r.first, r.unique,
               r.value1, r.value2});
    return w.bytes();
}

inline writers::Bytes unit_table(const std::vector<std::string>& codes) {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
    w.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
    for (const std::string& c : codes) w.row({c, c, "", "1", "2", "3"});
    return w.bytes();
}

class GameTables : public GameWorld {
  public:
    void SetUp() override {
        GameWorld::SetUp();
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
    }
    void TearDown() override {
        GameWorld::TearDown();
        message_res.deinit();
        award_res.deinit();
        tips_res.deinit();
        unit_res.deinit();
        game_set.deinit();
        txt_mess.deinit();
        folder.reset();
    }

    // Writes RESOURCE\STD.SET with the tables and opens it.
    void write_set(const std::vector<writers::ArchiveEntry>& tables) {
        folder->write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test data", tables));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
    }
    // The "MESS" texts, numbered from 1.
    void write_texts(const std::vector<std::string>& texts) {
        std::vector<TxrLine> lines;
        for (size_t i = 0; i < texts.size(); ++i)
            lines.push_back({int32_t(i + 1), "MESS", int32_t(i + 1), texts[i].c_str()});
        folder->write_text("RESOURCE/T_MESS.TXR", make_txr_text("MESS", lines.data(), lines.size()));
        txt_mess.deinit();
        txt_mess.load("RESOURCE\\T_MESS.TXR");
    }
    void load_messages(const std::vector<MessageRow>& rows, const std::vector<std::string>& texts) {
        write_texts(texts);
        write_set({{"UNIT", unit_table({"CUSTOMER", "CHEF", "WAITER"})}, {"MESSAGE", message_table(rows)}});
        unit_res.init();
        message_res.init();
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
};

}  // namespace game_test
