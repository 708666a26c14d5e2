// The front-end and game-flow screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "screens/frontend/Credits.h"
#include "screens/frontend/GameOpti.h"
#include "screens/frontend/MainMenu.h"
#include "screens/frontend/OpMenu.h"
#include "screens/frontend/Progress.h"
#include "screens/frontend/SandBoxP.h"
#include "screens/frontend/WinLosIn.h"
#include "ui/Button.h"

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
