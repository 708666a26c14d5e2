// What the building site's panels (site, independent restaurant, franchise,
// naming) share: the panel's picture sheet, released 10000 ms after a hide,
// and a panel that closes itself once the view is inside a restaurant.
#pragma once

#include "screens/Screen.h"

class Button;

class SitePanel : public Screen {
  public:
    using Screen::Screen;

    void process() override;
    void hide() override;

  protected:
    // The button `down` of buttons first..last goes down, the others up.
    static void radio(Button* buttons, int first, int last, int down);
    void release_texture() { release(texture); }

    Texture* texture = nullptr;
};
