// The cinematics overlay: black bars, a caption and a picture over the view.
#pragma once
#include "ui/Panel.h"

class LetterboxOverlay : public Panel {
  public:
    int init() override { return 1; }
    int deinit() override { return 1; }
    int on_detect(uint8_t) override { return 0; }
    int on_draw(uint8_t) override { return 0; }
};

inline LetterboxOverlay cinematics_panel;
