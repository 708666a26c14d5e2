#include "SimRun.h"

#include "RestaurantReport.h"
#include "SimDate.h"
#include "StreetFigures.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/GameTick.h"
#include "app/ProgramEntry.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/TextureArray.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "platform/gfx/RecordingDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/SaveCodec.h"
#include "save/SaveSections.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {

// The main loop's rate: 50 iterations a real second.
constexpr uint32_t frame_ms = 20;
// A game day that has not ended after this many frames never will.
constexpr long max_frames_per_day = 50L * 60 * 60 * 24;
// The speed figure after the first week leaves out the opening days.
constexpr int first_week = 7;

// Where a loaded or saved game lies while the game reads or writes it: the
// game's own saved-game folder, so the files given on the command line are
// only read or replaced whole.
constexpr const char* load_copy = "SAVE\\ZMSIM_IN.SAV";
constexpr const char* save_copy = "SAVE\\ZMSIM_OUT.SAV";

gfx::RecordingDirect3D* recording = nullptr;

// The program's millisecond clock follows the loop's frames, so what the
// game times in real milliseconds (tips, waits) runs as it would at 50
// frames a second, and alike in every run.
uint32_t loop_clock = 1000;
uint32_t read_loop_clock() {
    return loop_clock;
}

gfx::Direct3D* make_recording_direct3d() {
    recording = new gfx::RecordingDirect3D();
    return recording;
}

void quiet_device_log() {
    if (recording && recording->last_device) recording->last_device->clear_log();
    if (recording) recording->log.clear();
}

// Copies `from` to `to` (host paths) through "<to>.NEW", which is renamed
// over `to` only once every write and the close have succeeded: a full or
// read-only disk keeps the old file. False with the system's reason.
bool copy_file(const std::string& from, const std::string& to, std::string& reason) {
    auto fail = [&reason](const std::string& what, int error) {
        reason = what + ": " + std::strerror(error);
        return false;
    };
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(from, errno);
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    for (;;) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(in);
            return fail(from, error);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), block, block + n);
    }
    ::close(in);
    const std::string temp = to + ".NEW";
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return fail(temp, errno);
    auto fail_removing = [&](const std::string& what, int error) {
        ::unlink(temp.c_str());
        return fail(what, error);
    };
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(out);
            return fail_removing(temp, error);
        }
        done += size_t(n);
    }
    if (::close(out) != 0) return fail_removing(temp, errno);
    if (std::rename(temp.c_str(), to.c_str()) != 0) return fail_removing(to, errno);
    return true;
}

void print_digest() {
    std::printf("%s %016llx\n", date_text(game_clock.today, game_clock.minute).c_str(),
                static_cast<unsigned long long>(body_digest(write_body_sections())));
    std::fflush(stdout);
}

// One iteration of the main loop without drawing: the frame time, then the
// game's processing tick.
void run_frame() {
    sys.frame_ms = frame_ms;
    sys.frame_rate = 1000.0f / float(frame_ms);
    sys.time_scale = std::min(float(frame_ms) / 1000.0f * 30.0f, 5.0f);
    sys.game_step = int32_t(sys.speed) * int32_t(frame_ms);
    sys.game_time += uint32_t(sys.game_step);
    // As the main loop takes it: a load may have set the clock.
    loop_clock += frame_ms;
    sys.now = plat::ticks_ms();
    sys.process();
    // A player reads the month's report and the monthly progress box and
    // closes them; the clock waits while either is shown.
    if (end_of_month_report.is_shown()) end_of_month_report.hide();
    if (win_lose_screen.is_shown() && win_lose_screen.form == 2) win_lose_screen.hide();
    quiet_device_log();
}

// A scenario's end screen (not the monthly progress box) stops the clock
// until the player chooses; the run ends there.
bool scenario_ended() {
    return win_lose_screen.is_shown() && win_lose_screen.form == 1;
}

class ProgressBar {
  public:
    explicit ProgressBar(int days) : days(days), shown(isatty(2) != 0), start(clock::now()) {}
    void update(int day, bool force = false) {
        if (!shown) return;
        const auto now = clock::now();
        if (!force && now - last < std::chrono::milliseconds(200)) return;
        last = now;
        const double seconds = std::chrono::duration<double>(now - start).count();
        const int width = 30;
        const int filled = days > 0 ? day * width / days : width;
        std::fprintf(stderr, "\r[%.*s%*s] day %d of %d, %.1f days/s ", filled,
                     "##############################", width - filled, "", day, days,
                     seconds > 0 ? day / seconds : 0.0);
        std::fflush(stderr);
    }
    void finish() {
        if (shown) std::fputc('\n', stderr);
    }

  private:
    using clock = std::chrono::steady_clock;
    int days;
    bool shown;
    clock::time_point start, last;
};

// The device, texture cache and the system's resources, as the game's start
// sets them up, on a device that draws nothing.
void start_engine() {
    plat::set_clock_source(read_loop_clock);
    install_program_hooks();
    device_manager.set_direct3d_factory(make_recording_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    if (!device_manager.init()) err.run("The device could not be started.");
    texture_array.init();
    sys.load_resources();
    sys.speed = 1;
    sys.saved_speed = 1;
    sys.running = 1;
    sys.time_scale = 1.0f;
    sys.game_time = 1000;
    sys.now = 1000;
}

void stop_engine() {
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
    sys.free_resources();
    texture_array.deinit();
    device_manager.deinit();
}

// The data folder, the engine and the game's resources as ZM's start sets
// them up, the random streams from the seed; false when there is no data
// folder.
bool open_game(const SimOptions& options) {
    // Nothing is heard: the sound runs on OpenAL's null device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!options.data.empty() && chdir(options.data.c_str()) != 0) {
        std::fprintf(stderr, "zmsim: no data folder %s\n", options.data.c_str());
        return false;
    }
    plat::forget_path_cache();
    if (!settings.read(config_file_name)) settings.set_defaults();
    start_engine();
    misc.set_seed(options.seed);
    misc2.set_seed(options.seed ^ 0x5bd1e995u);
    game.init();
    game.load_resources();
    return true;
}

bool load_game(const std::string& path, bool fresh) {
    std::remove(plat::resolve_path(load_copy).c_str());
    std::remove(plat::resolve_path(GameFile(load_copy).get_sah_name().c_str()).c_str());
    std::string reason;
    if (!copy_file(path, plat::resolve_path(load_copy), reason)) {
        std::fprintf(stderr, "zmsim: cannot read %s: %s\n", path.c_str(), reason.c_str());
        return false;
    }
    GameFile file(load_copy);
    game_file_array.set_error("");
    bool ok = file.check_header() != 0;
    if (ok) {
        sys.set_view_mode(view_modes::none, false);
        game.deinit_ingame_data();
        game.init_ingame_data();
        // With --fresh-load the program's clock and timers the saved game
        // carries are left out, as for a game saved without them.
        file.put_back_run_state = !fresh;
        ok = file.load(0) != 0;
    }
    if (!ok) std::fprintf(stderr, "zmsim: %s: %s\n", path.c_str(), game_file_array.get_error());
    std::remove(plat::resolve_path(load_copy).c_str());
    std::remove(plat::resolve_path(file.get_sah_name().c_str()).c_str());
    game.loaded = 1;
    return ok;
}

bool save_game(const std::string& path) {
    GameFile file(save_copy);
    game_file_array.set_error("");
    std::string reason;
    if (!file.save("zmsim"))
        reason = *game_file_array.get_error() ? game_file_array.get_error() : "the game could not be written";
    else
        copy_file(plat::resolve_path(save_copy), path, reason);
    if (!reason.empty()) std::fprintf(stderr, "zmsim: cannot save %s: %s\n", path.c_str(), reason.c_str());
    std::remove(plat::resolve_path(save_copy).c_str());
    std::remove(plat::resolve_path(file.get_sah_name().c_str()).c_str());
    return reason.empty();
}

}  // namespace

std::vector<BodySection> write_body_sections() {
    std::vector<BodySection> out;
    auto add = [&out](const save_sections::Section& s) {
        File f;
        f.create_memory(1, s.name);
        s.save(f);
        out.push_back({s.name, f.take_memory()});
    };
    for (int i = 0; i < save_sections::part1_count; ++i) add(save_sections::part1[i]);
    for (int i = 0; i < save_sections::part2_count; ++i) add(save_sections::part2[i]);
    return out;
}

void leave_out_real_time(std::vector<BodySection>& sections) {
    for (BodySection& s : sections) {
        // The clock's record (after its length word) holds at 52 and 56 the
        // real time the playing period began and the real seconds played
        // before it.
        if (s.name == save_sections::part1[0].name && s.bytes.size() >= 2 + 60)
            std::fill(s.bytes.begin() + 2 + 52, s.bytes.begin() + 2 + 60, uint8_t(0));
        // The system object's fast-forward stamps (the values of its fourth
        // and fifth chunks), which a load sets to its own time: only whether
        // each is set is kept.
        if (s.name == save_sections::part1[1].name && s.bytes.size() >= 24)
            for (const size_t at : {size_t(14), size_t(20)}) {
                const bool set = s.bytes[at] | s.bytes[at + 1] | s.bytes[at + 2] | s.bytes[at + 3];
                std::fill(s.bytes.begin() + long(at), s.bytes.begin() + long(at + 4), uint8_t(0));
                s.bytes[at] = set ? 1 : 0;
            }
    }
}

uint64_t body_digest(std::vector<BodySection> sections) {
    leave_out_real_time(sections);
    uint64_t h = 14695981039346656037ull;
    for (const BodySection& s : sections)
        for (uint8_t b : s.bytes) {
            h ^= b;
            h *= 1099511628211ull;
        }
    return h;
}

int run_sim(const SimOptions& options) {
    if (!open_game(options)) return 254;
    if (!options.load.empty()) {
        if (!load_game(options.load, options.fresh_load)) {
            stop_engine();
            return 254;
        }
    } else if (options.campaign) {
        main_menu.start_campaign(0);
    } else {
        game.new_game();
    }
    // The game runs in the city view with no screen over it.
    main_menu.Panel::hide();
    if (sys.view_mode != view_modes::city) sys.set_view_mode(view_modes::city, false);
    sys.running = 1;
    // A loaded game already at the step keeps its speed state as saved.
    if (BotBar::find_game_speed_index(sys.speed, sys.is_fast_forward()) != options.speed)
        bot_menu_bar.set_game_speed(options.speed, 0);

    ProgressBar bar(options.days);
    const auto started = std::chrono::steady_clock::now();
    auto week_started = started;
    long frames = 0, week_frames = 0;
    int days_run = 0;
    for (int day = 0; day < options.days && !scenario_ended(); ++day) {
        if (day == first_week) {
            week_started = std::chrono::steady_clock::now();
            week_frames = frames;
        }
        const int32_t today = game_clock.today;
        for (long n = 0; game_clock.today == today && !scenario_ended(); ++n) {
            if (n > max_frames_per_day) {
                std::fprintf(stderr, "zmsim: the game day %s does not end\n",
                             date_text(game_clock.today, game_clock.minute).c_str());
                stop_engine();
                return 254;
            }
            run_frame();
            if (options.streets) note_street_peaks();
            ++frames;
            if ((frames & 255) == 0) bar.update(day);
        }
        ++days_run;
        if (options.every_day && options.digest) print_digest();
        if (options.streets) {
            if (!(options.every_day && options.digest))
                std::printf("%s\n", date_text(game_clock.today, game_clock.minute).c_str());
            print_street_figures(stdout);
        }
    }
    if (scenario_ended())
        std::printf("%s the scenario ends: %s\n", date_text(game_clock.today, game_clock.minute).c_str(),
                    win_lose_screen.result > 0 ? "won" : "lost");
    bar.update(options.days, true);
    bar.finish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options.days > 0) {
        // The game's own pace: the same frames at 50 a real second.
        const double paced = double(frames) * frame_ms / 1000.0;
        std::fprintf(stderr,
                     "zmsim: %d game days (%ld frames) in %.2f s: %.2f game days a second; "
                     "the game at 50 frames a second takes %.0f s, so this ran %.1f times real time\n",
                     days_run, frames, seconds, days_run / std::max(seconds, 1e-9), paced,
                     paced / std::max(seconds, 1e-9));
    }
    if (days_run > first_week) {
        // Once the restaurants have opened and the streets have filled.
        const double later =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - week_started).count();
        const double paced = double(frames - week_frames) * frame_ms / 1000.0;
        std::fprintf(stderr, "zmsim: after the first week: %d game days in %.2f s, %.1f times real time\n",
                     days_run - first_week, later, paced / std::max(later, 1e-9));
    }
    if (options.digest && !options.every_day) print_digest();
    int status = 0;
    if (!options.save.empty() && !save_game(options.save)) status = 254;
    stop_engine();
    return status;
}

int diff_saved_games(const SimOptions& options) {
    if (!open_game(options)) return 254;
    // Each file goes through the loader, with all its checks, into an
    // emptied model; the sections compared are those the loaded game writes.
    std::vector<BodySection> sections[2];
    for (int i = 0; i < 2; ++i) {
        if (!load_game(options.diff[i], true)) {
            stop_engine();
            return 254;
        }
        sections[i] = write_body_sections();
        leave_out_real_time(sections[i]);
    }
    stop_engine();
    const std::vector<BodySection>&sa = sections[0], &sb = sections[1];
    for (size_t i = 0; i < sa.size() && i < sb.size(); ++i) {
        if (sa[i].bytes == sb[i].bytes) continue;
        size_t at = 0;
        while (at < sa[i].bytes.size() && at < sb[i].bytes.size() && sa[i].bytes[at] == sb[i].bytes[at]) ++at;
        std::printf("section %zu (%s) differs at byte %zu of %zu and %zu\n", i + 1, sa[i].name.c_str(), at,
                    sa[i].bytes.size(), sb[i].bytes.size());
        return 1;
    }
    std::printf("the game bodies are the same\n");
    return 0;
}

int report_saved_game(const SimOptions& options) {
    if (!open_game(options)) return 254;
    const bool loaded = load_game(options.report, true);
    if (loaded) print_restaurant_report(stdout);
    stop_engine();
    return loaded ? 0 : 1;
}
