// A step that runs once a frame: a screen's, a table's or a view's part of
// the processing tick or the frame step. The program watches none; a watcher
// set here (a test, a profiler) sees each step as it runs, in order.
#pragma once

class TickStep {
  public:
    using Watcher = void (*)(const TickStep* step);
    static void set_watcher(Watcher w) { watcher = w; }

    // The step runs.
    void mark() const {
        if (watcher) watcher(this);
    }

  private:
    static inline Watcher watcher = nullptr;
};
