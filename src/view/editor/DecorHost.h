// The decorations the decoration commands work on: those of the city shown
// in the city view or of the place shown in the place view, with the view
// that holds their actors.
#pragma once
#include <strings.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "city/City.h"
#include "city/decor/DecorArray.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "view/city/CityView.h"

namespace editor_decor {

struct DecorHost {
    City* city = nullptr;
    Place* place = nullptr;
    BaseView* view = nullptr;

    explicit operator bool() const { return city || place; }
    int count() const { return city ? city->get_decor_count() : place ? place->get_decor_count() : 0; }
    Decor* get(int n) const { return city ? city->get_decor(n) : place ? place->get_decor(n) : nullptr; }
    // A new decoration of the model: in the city (floor 0) or on the place (city 0).
    Decor* add(DecorInfo* info) const {
        const int32_t id =
            city ? decor_array.add_decor(city->id, 0, info) : decor_array.add_decor(0, place->id, info);
        return decor_array.get(id);
    }
    // The decoration's actor when it still stands in the view's list.
    Actor* actor_of(const Decor& d) const {
        Actor* a = d.actor_id ? BaseView::actor_list.get(d.actor_id) : nullptr;
        return a && a->get_owner() == &d ? a : nullptr;
    }
    void drop_actor(Decor& d) const {
        if (actor_of(d)) view->clear_actor_link(d.actor_id);
        d.actor_id = 0;
    }
    void remove(Decor& d) const {
        drop_actor(d);
        decor_array.remove_decor(d.id);
    }
    // The city view builds its decorations' actors; the place view its own.
    void show(Decor& d) const {
        if (city) city_view.setup_decor_actor(&d);
    }
};

// Selector 0 the shown city, any other the shown place.
inline DecorHost host_of(int32_t selector) {
    if (selector == 0) return DecorHost{city_view.get_city(), nullptr, &city_view};
    return DecorHost{nullptr, place_view.get_place(), &place_view};
}
inline DecorHost city_host() {
    return DecorHost{city_view.get_city(), nullptr, &city_view};
}
inline DecorHost place_host() {
    return DecorHost{nullptr, place_view.get_place(), &place_view};
}

// A chosen game path below that folder ("MODEL\\", "TEXTURE\\"; case
// ignored): where the model and texture commands take and write files.
inline bool lies_in(const std::string& game_path, const char* folder) {
    const size_t n = std::strlen(folder);
    return game_path.size() > n && strncasecmp(game_path.c_str(), folder, n) == 0;
}

}  // namespace editor_decor
