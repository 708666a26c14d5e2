#include "screens/design/SitePanel.h"

#include "system/Sys.h"
#include "ui/Button.h"
#include "view/city/CityView.h"

void SitePanel::hide() {
    hide_time = sys.now;
    Panel::hide();
}

void SitePanel::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release_texture();
    if (city_view.get_firm()) hide();
}

void SitePanel::radio(Button* buttons, int first, int last, int down) {
    for (int i = first; i <= last; ++i)
        if (i == down)
            buttons[i].set_down();
        else
            buttons[i].set_up();
}
