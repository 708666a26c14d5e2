// The front-end and game-flow screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "screens/frontend/Credits.h"
#include "screens/frontend/GameOpti.h"
#include "screens/frontend/MainMenu.h"
#include "screens/frontend/Progress.h"
#include "screens/frontend/SandBoxP.h"
#include "ui/Button.h"

// The in-game option menu (Esc).
class OpMenu : public Screen {
  public:
    using Screen::Screen;
    void prepare() {}
    // The place view's layout moves the menu's content down by 40 pixels.
    void use_place_view_layout() { content_offset = 40; }
    void use_city_view_layout() { content_offset = 0; }
    // The quick-save key refuses while saving is forbidden.
    void forbid_save() { save_allowed = 0; }
    void allow_save() { save_allowed = 1; }

    int32_t content_offset = 0;
    uint8_t save_allowed = 1;
};

// The scenario's win and lose screen: result 1 won, -1 lost, 0 progress;
// form 1 the end of the game, 2 the monthly progress. The game clock stops
// while it is shown.
class WinLosIn : public Screen {
  public:
    using Screen::Screen;
    using Screen::show;
    void show(int result, int form);
    void hide() override;
    int result = 0;
    int form = 0;
};

// The demo screen: opened at load, offered input, drawing and the frame's
// processing like the other screens, but nothing shows it, so it takes no
// input and draws nothing.
class Demo_S : public Screen {
  public:
    static constexpr int button_count = 5;
    using Screen::Screen;
    ~Demo_S() override { deinit(); }
    int deinit() override;

    Button buttons[button_count];
    int16_t picture = 0;  // the picture shown, 0 none
};

extern WinLosIn win_lose_screen;
extern SandBoxP sand_box_panel;
extern Credits credits_screen;
extern Demo_S demo_screen;
extern OpMenu option_menu;
