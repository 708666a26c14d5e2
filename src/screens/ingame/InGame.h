// The in-game panels, messages, tips and tutorial.
#pragma once
#include "screens/Screen.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/CloseIn.h"
#include "screens/ingame/EndMonth.h"
#include "screens/ingame/MessagIn.h"
#include "screens/ingame/MiniMap.h"
#include "screens/ingame/RestPane.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

// The adventure panel; a non-zero state keeps the space key from selecting
// restaurants.
class AdventurePanel : public Screen {
  public:
    using Screen::Screen;
    void refresh() {}
    void clear_selection() { selection = 0; }
    uint8_t state = 0;
    int selection = 0;
};

// The tutorial window: the step's text at the step's place. Minimised it
// shrinks to a title tab; the voice flag, while clear, lets its next draw
// play the step's voice clip.
class TutorIn : public Screen {
  public:
    using Screen::Screen;
    // Shows the window expanded.
    void show() override;
    // Expanded again at its rectangle; nothing when expanded.
    void restore();
    // Shrunk to its title tab; nothing when minimised.
    void minimise();
    // Places the window (the flag is the window's own: where it keeps it).
    void move_to(int16_t x, int16_t y, int16_t w, int16_t h, int flag);
    bool is_minimised() const { return minimised != 0; }

    uint8_t voice_played = 0;

  private:
    uint8_t minimised = 0;
};

// The tips window; its top layer comes with the screen.
class TipsIn : public Screen {
  public:
    using Screen::Screen;
    void draw_top(uint8_t) {}
};

extern TipsIn tips_panel;
extern TutorIn tutorial_panel;
extern AdventurePanel adventure_panel;
