// A run of the game driven in stages, a step a frame: the frames seen, the
// stage and its frames, and what stopped the run.
#pragma once
#include <string>

#include "PushedInput.h"
#include "ui/Button.h"

namespace pushed_input {

class StagedRun {
  public:
    explicit StagedRun(std::string* failure) : failure(failure) {}

    // Counts a frame; false, with the failure said, once the stage has
    // taken more than `limit` frames.
    bool begin_frame(int limit) {
        ++frame;
        ++stage_frames;
        return stage_frames <= limit || stop("a stage took too long");
    }
    bool stop(const std::string& why) {
        *failure = why + " (stage " + std::to_string(stage) + ")";
        return false;
    }
    bool next() { return go_to(stage + 1); }
    bool go_to(int to) {
        stage = to;
        stage_frames = 0;
        return true;
    }
    // A click near the point or on the button; the next stage once made.
    bool click_then_next(int x, int y) { return after_click(click_near(x, y)); }
    bool click_then_next(const Button& b) { return after_click(click_near(b)); }

    int frame = 0, stage = 0, stage_frames = 0;

  private:
    bool after_click(int done) {
        if (done < 0) return stop("SDL refused the mouse");
        return done ? next() : true;
    }

    std::string* failure;
};

}  // namespace pushed_input
