// The system hooks of a benchmark that runs inside the place view of the
// running game: on the first processing step in the place view the
// benchmark stages its scene, and after the warm-up frames it measures
// (its `measure` runs the benchmarks) and ends the game.
#pragma once
#include <functional>

#include "app/GameHooks.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "system/Sys.h"

class PlaceViewInLoop : public GameHooks {
  public:
    // `stage` answers false when the scene could not be set up: nothing is
    // measured then.
    PlaceViewInLoop(std::function<bool(Place&)> stage, std::function<void()> measure, int warm_up_frames)
        : stage(std::move(stage)), measure(std::move(measure)), warm_up_frames(warm_up_frames) {}

    void process() override {
        GameHooks::process();
        Place* place = place_view.get_place();
        // The frames the benchmarks run come through here too.
        if (sys.view_mode != view_modes::place || !place || measuring || ran) return;
        if (frames == 0) staged = stage(*place);
        if (++frames < warm_up_frames) return;
        measuring = true;
        if (staged) measure();
        ran = staged;
        sys.quit = 1;
    }

    // The benchmarks ran.
    bool ran = false;

  private:
    std::function<bool(Place&)> stage;
    std::function<void()> measure;
    int warm_up_frames;
    int frames = 0;
    bool staged = false;
    bool measuring = false;
};
