// The contest mini-games.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

// The frame the five games share.
class CCMGameFrame : public Screen {
  public:
    using Screen::Screen;

    // Plays of the game in this contest; the contest model writes it.
    int32_t play_count = 0;
};

class CCMGame1 : public CCMGameFrame {
  public:
    using CCMGameFrame::CCMGameFrame;
};

class CCMGame2 : public CCMGameFrame {
  public:
    using CCMGameFrame::CCMGameFrame;
};

class CCMGame3 : public CCMGameFrame {
  public:
    using CCMGameFrame::CCMGameFrame;
};

class CCMGame4 : public CCMGameFrame {
  public:
    using CCMGameFrame::CCMGameFrame;
};

class CCMGame5 : public CCMGameFrame {
  public:
    using CCMGameFrame::CCMGameFrame;
};

extern CCMGame1 cc_mini_game1_panel;
extern CCMGame2 cc_mini_game2_panel;
extern CCMGame3 cc_mini_game3_panel;
extern CCMGame4 cc_mini_game4_panel;
extern CCMGame5 cc_mini_game5_panel;
