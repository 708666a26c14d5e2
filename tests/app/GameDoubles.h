// Doubles behind the game layer's hooks: a watcher of the frame's steps and
// an audio that records what the game asked for before passing it on.
#pragma once
#include <algorithm>
#include <vector>

#include "app/GameAudio.h"
#include "game/TickStep.h"

namespace app_test {

// The steps in the order they ran, while it lives.
class StepRecorder {
  public:
    StepRecorder() {
        current = this;
        TickStep::set_watcher(note);
    }
    ~StepRecorder() {
        TickStep::set_watcher(nullptr);
        current = nullptr;
    }
    StepRecorder(const StepRecorder&) = delete;
    StepRecorder& operator=(const StepRecorder&) = delete;

    long runs(const TickStep& step) const { return std::count(ran.begin(), ran.end(), &step); }

    std::vector<const TickStep*> ran;

  private:
    static void note(const TickStep* step) {
        if (current) current->ran.push_back(step);
    }
    static inline StepRecorder* current = nullptr;
};

// The last volumes and the music events played, each passed on as well.
class RecordingAudio : public GameAudio {
  public:
    static constexpr int event_count = 32;

    void play_music_event(int event) override {
        if (event >= 0 && event < event_count) ++music_events[event];
        GameAudio::play_music_event(event);
    }
    void set_music_volume(int volume) override {
        music_volume = volume;
        GameAudio::set_music_volume(volume);
    }
    void set_effects_volume(int volume) override {
        effects_volume = volume;
        GameAudio::set_effects_volume(volume);
    }

    int music_volume = -1;
    int effects_volume = -1;
    int music_events[event_count] = {};
};

}  // namespace app_test
