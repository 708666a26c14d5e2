// The sound side's data: RESOURCE\WAVE.RES with a few small generated WAV
// files, the SOUND table inside the STD data set, and a MUSIC folder with
// the music script and two short tracks. Also the RIFF reader's seeds.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "platform/audio/AudioRiff.h"
#include "platform/system/ByteOrder.h"
#include "writers/DataWriters.h"
#include "writers/SoundTableWriter.h"
#include "writers/WavWriter.h"

namespace {

using writers::ArchiveEntry;
using writers::Bytes;

// A tone of `ms` milliseconds, fading in and out so loops do not click.
Bytes tone(double hz, int ms, int rate, int bits, int channels, double level = 0.3) {
    int frames = rate * ms / 1000;
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        double edge = std::fmin(1.0, std::fmin(i, frames - i) / (rate * 0.01));
        double v = level * edge * std::sin(2 * M_PI * hz * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                out.push_back(uint8_t(128 + int(v * 127)));
            } else {
                int16_t s = int16_t(v * 32767);
                le::append_u16(out, uint16_t(s));
            }
        }
    }
    return out;
}

Bytes wav(double hz, int ms, int loops = 0, int channels = 1, int bits = 16, int rate = 11025) {
    writers::WavLayout layout;
    layout.channels = channels;
    layout.bits = bits;
    layout.rate = rate;
    layout.loops = loops;
    return writers::make_wav(layout, tone(hz, ms, rate, bits, channels));
}

std::vector<sound_writers::SoundRow> sound_rows() {
    using sound_writers::SoundRow;
    return {
        SoundRow{.name = "AMB_CAR",
                 .pattern = "AMB_CAR",
                 .gain = "0.8",
                 .pitch_min = "0.9",
                 .pitch_max = "1.1",
                 .loop = true,
                 .fast = true},
        SoundRow{.name = "AMB_CC", .pattern = "AMB_CC", .gain = "0.6", .loop = true},
        SoundRow{.name = "CLICK", .pattern = "CLICK"},
        // The buttons' click.
        SoundRow{.name = "I_BUTTON", .pattern = "I_BUTTON"},
        // The interior tools: an item turned, placed, sold; a panel opened.
        SoundRow{.name = "I_ADJITM", .pattern = "I_ADJITM"},
        SoundRow{.name = "I_ADDITM", .pattern = "I_ADDITM"},
        SoundRow{.name = "I_DELITM", .pattern = "I_DELITM"},
        SoundRow{.name = "I_PANEL", .pattern = "I_PANEL"},
        // A member of staff dismissed.
        SoundRow{.name = "I_DELSTF", .pattern = "I_DELSTF"},
        SoundRow{.name = "CASH", .pattern = "CASH%1d", .variants = "2"},
        SoundRow{.name = "STEP",
                 .pattern = "STEP%1d_%2d",
                 .variants = "2",
                 .reference_distance = "500",
                 .max_distance = "5000",
                 .kind = "U",
                 .action = "walk1",
                 .time_to = "400"},
        // The contest mini-games: stop button, right and wrong tile, win, loss.
        SoundRow{.name = "SWS02", .pattern = "SWS02"},
        SoundRow{.name = "SWS07A", .pattern = "SWS07A"},
        SoundRow{.name = "SWS07B", .pattern = "SWS07B"},
        SoundRow{.name = "SWS09", .pattern = "SWS09"},
        SoundRow{.name = "SWS10", .pattern = "SWS10"},
        SoundRow{.name = "SWS11", .pattern = "SWS11"},
        SoundRow{.name = "SWS20", .pattern = "SWS20"},
        SoundRow{.name = "SWS27", .pattern = "SWS27"},
    };
}

std::vector<ArchiveEntry> wave_entries() {
    return {{"AMB_CAR", wav(110, 800, 1)},
            {"AMB_CC", wav(220, 800, 1)},
            {"CLICK", wav(880, 60)},
            {"I_BUTTON", wav(1320, 40)},
            {"CASH1", wav(660, 120)},
            {"CASH2", wav(700, 120)},
            {"I_ADJITM", wav(990, 40)},
            {"I_ADDITM", wav(520, 90)},
            {"I_DELITM", wav(330, 90)},
            {"I_PANEL", wav(1100, 50)},
            {"STEP1_0", wav(150, 80)},
            {"STEP2_0", wav(160, 80)},
            {"STEP1_1", wav(180, 80)},
            {"STEP2_1", wav(190, 80)},
            {"I_DELSTF", wav(250, 120)},
            // The contest mini-games.
            {"SWS02", wav(600, 60)},
            {"SWS07A", wav(1050, 60)},
            {"SWS07B", wav(200, 150)},
            {"SWS09", wav(750, 60)},
            {"SWS10", wav(800, 60)},
            {"SWS11", wav(1200, 50)},
            {"SWS20", wav(180, 400)},
            {"SWS27", wav(880, 400)}};
}

Bytes make_sound_table() {
    return sound_writers::make_sound_table(sound_rows());
}

const char* music_script =
    "# Music of the sample data: one routine per music event.\r\n"
    "routine StopMusic\r\n  stop\r\n"
    "routine FadeOutTitleTrack\r\n  fade 1500\r\n"
    "routine MusicTitleTrack\r\n  loop Title.wav\r\n"
    "routine MusicRestaurant1\r\n  fade 500\r\n  loop Kitchen.wav\r\n"
    "routine MusicRestaurant2\r\n  fade 500\r\n  loop Kitchen.wav\r\n"
    "routine MusicRestaurant3\r\n  fade 500\r\n  loop Title.wav\r\n"
    "routine MusicRestaurant4\r\n  fade 500\r\n  loop Kitchen.wav\r\n"
    "routine MusicAdventure1\r\n  loop Title.wav\r\n"
    "routine MusicAdventure2\r\n  loop Kitchen.wav\r\n"
    "routine MusicAdventure3\r\n  loop Title.wav\r\n"
    "routine MusicCookingContestIntro\r\n  play Kitchen.wav\r\n"
    "routine MusicCookingContestGo\r\n  loop Kitchen.wav\r\n"
    "routine CookingContestScoreBoard\r\n  play Title.wav\r\n"
    "routine IntroMusic\r\n  loop Title.wav\r\n"
    "routine BackgroundMusic\r\n  loop Kitchen.wav\r\n"
    "routine WinScenario\r\n  fade 300\r\n  play Title.wav\r\n"
    "routine WinScenarioFadeOut\r\n  fade 1500\r\n"
    "routine LoseScenario\r\n  fade 300\r\n  play Kitchen.wav\r\n"
    "routine LoseScenarioFadeOut\r\n  fade 1500\r\n"
    "routine FinancialReport\r\n  loop Title.wav\r\n"
    "routine FinancialReportStop\r\n  fade 800\r\n"
    "routine TemporaryShutDown\r\n  fade 300\r\n  play Kitchen.wav\r\n"
    "routine ReOpen\r\n  fade 300\r\n  play Title.wav\r\n"
    "routine GrandOpening\r\n  fade 300\r\n  play Title.wav\r\n"
    "routine Message\r\n  play Kitchen.wav\r\n";

void write_data(const std::string& out) {
    writers::save(out + "/RESOURCE/WAVE.RES", writers::make_reslx(wave_entries()));
    kit::make_dirs(out + "/MUSIC");
    kit::write_bytes(out + "/MUSIC/script1.spt", music_script);
    kit::write_bytes(out + "/MUSIC/audiopath1.aud", "# the music's own stereo path\r\n");
    writers::save(out + "/MUSIC/Title.wav", wav(330, 2000, 0, 2, 16, 11025));
    writers::save(out + "/MUSIC/Kitchen.wav", wav(262, 2000, 0, 1, 8, 11025));
}

void write_seeds(const std::string& dir) {
    writers::save(dir + "/mono16.wav", wav(440, 40));
    writers::save(dir + "/stereo8-loop.wav", wav(440, 40, 2, 2, 8));
    Bytes cut = wav(440, 40);
    cut.resize(cut.size() / 2);
    writers::save(dir + "/cut.wav", cut);
    Bytes list = wav(440, 20);
    Bytes chunk = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', 'x', 0};
    list.insert(list.begin() + 12, chunk.begin(), chunk.end());
    writers::save(dir + "/list-first.wav", list);
}

writers::Bytes one_table_set(const writers::Bytes& table) {
    return writers::make_data_set("STD", "Standard data", {{"SOUND", table}});
}

// The sound table's seeds: the kit's table, an empty one, records too short,
// and records at the edges of their fields.
void write_table_seeds(const std::string& dir) {
    using sound_writers::SoundRow;
    kit::make_dirs(dir);
    writers::save(dir + "/kit.set", one_table_set(make_sound_table()));
    writers::save(dir + "/empty.set", one_table_set(sound_writers::make_sound_table({})));
    writers::DbfWriter narrow;
    narrow.field("NAME", 'C', 10).field("PATTERN", 'C', 48).row({"CLICK", "CLICK"});
    writers::save(dir + "/short-rows.set", one_table_set(narrow.bytes()));
    writers::save(dir + "/edges.set",
                  one_table_set(sound_writers::make_sound_table({
                      SoundRow{.name = "click", .pattern = "CLICK", .variants = ""},
                      SoundRow{.name = "CLICK", .pattern = "STEP%1d_%2d%3s%%", .variants = "99"},
                      SoundRow{.name = "A",
                               .pattern = "%2d%2d%1d",
                               .variants = "-5",
                               .kind = "I",
                               .action = "no such action",
                               .time_from = "99999",
                               .time_to = "-9999"},
                      SoundRow{.name = "", .pattern = "", .variants = "0", .kind = "W", .action = "walk1"},
                  })));
}

kit::Registration reg("sound", 200, write_data, nullptr);
kit::Registration table_seeds("SoundResFuzz", 200, nullptr, write_table_seeds);
kit::SetTable sound_table("STD", "SOUND", make_sound_table);
kit::Registration seeds("RiffFuzz", 200, nullptr, write_seeds);

}  // namespace
