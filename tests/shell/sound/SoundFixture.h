// A data folder with a sound table, its wave archive and the sound
// parameters, and the positional layer up on the null device.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "platform/audio/AudioRiff.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"
#include "support/TempFolder.h"
#include "writers/DataWriters.h"
#include "writers/SoundTableWriter.h"
#include "writers/WavWriter.h"

namespace sound_test {

using sound_writers::SoundRow;

// A short silent tone of 16-bit mono samples.
inline writers::Bytes wav(int ms = 50, int loops = 0) {
    writers::WavLayout layout;
    layout.rate = 11025;
    layout.loops = loops;
    return writers::make_wav(layout, writers::Bytes(size_t(11025 * ms / 1000) * 2, 0));
}

inline SoundCamera camera(float x, float y, float z, float heading, float pitch, float distance) {
    SoundCamera c;
    c.target = {x, y, z};
    c.heading = heading;
    c.pitch = pitch;
    c.distance = distance;
    return c;
}

inline SoundRow row(const std::string& name, const std::string& pattern, bool loop = false) {
    SoundRow r;
    r.name = name;
    r.pattern = pattern;
    r.loop = loop;
    return r;
}

class SoundFixture : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        game_play_res.deinit();
        std::string params =
            "{SOUND}\r\n[ambiMinZ]100\r\n[ambiMaxZ]500\r\n[hornRand]200\r\n[hornMinC]1\r\n[hornMaxC]3\r\n"
            "[unitTmRg]5000\r\n";
        game_play_res.parse_text(params.c_str(), uint32_t(params.size()));
        sound3d.init();
    }
    void TearDown() override {
        sound_man.set_hooks(nullptr);
        sound_man.deinit();
        sound_res.deinit();
        game_set.deinit();
        sound3d.deinit();
        game_play_res.deinit();
        TempFolder::TearDown();
    }
    // Writes the table and the archive and loads the table.
    void load(const std::vector<SoundRow>& rows, const std::vector<writers::ArchiveEntry>& waves) {
        put("RESOURCE/STD.SET",
            writers::make_data_set("STD", "Sound test", {{"SOUND", sound_writers::make_sound_table(rows)}}));
        put("RESOURCE/WAVE.RES", writers::make_reslx(waves));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        sound_res.init();
    }
};

}  // namespace sound_test
