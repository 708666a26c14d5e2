#include "StreetFigures.h"

#include <algorithm>
#include <map>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/values/Misc.h"
#include "game/calendar/GameClock.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/Walker.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"

namespace {

struct Peak {
    int walkers = 0;
    int minute = 0;
};
std::map<int, Peak> peaks;  // by city

struct Figures {
    int walkers = 0, singles = 0, leaders = 0, followers = 0;
    int on_lanes = 0, entering = 0, at_door = 0, to_road = 0;  // by mode
    int releasable = 0;
    int visitors = 0, waiting = 0, customers = 0, walking = 0, nowhere = 0;
};

Figures count(const City& city) {
    Figures f;
    for (int n = 1; n <= city.get_walker_count(); ++n) {
        const Walker* w = city.get_walker(n);
        if (!w) continue;
        ++f.walkers;
        (w->kind == Walker::kind_follower ? f.followers
         : w->kind == Walker::kind_leader ? f.leaders
                                          : f.singles)++;
        if (w->entering_firm)
            ++f.entering;
        else if (w->flags & Walker::flag_leaving)
            ++f.at_door;
        else if (w->flags & Walker::flag_to_road)
            ++f.to_road;
        else
            ++f.on_lanes;
        if (walker_array.can_release(w->id)) ++f.releasable;
    }
    for (int n = 1; n <= visitor_array.size(); ++n) {
        const Visitor* v = visitor_array.get(n);
        if (!v || v->city != city.id) continue;
        ++f.visitors;
        if (v->current_emitter)
            ++f.waiting;
        else if (v->customer_unit)
            ++f.customers;
        else if (v->walker)
            ++f.walking;
        else
            ++f.nowhere;
    }
    return f;
}

}  // namespace

void note_street_peaks() {
    for (int c = 1; c <= city_array.size(); ++c)
        if (const City* city = city_array.get(c); city && city->population != 0) {
            Peak& p = peaks[c];
            if (city->get_walker_count() > p.walkers) p = {city->get_walker_count(), int(game_clock.minute)};
        }
}

void print_street_figures(std::FILE* out) {
    const int hour = std::clamp(int(game_clock.get_hours()), 0, 23);
    const int weight = visitor_array.hours.weights[hour];
    for (int c = 1; c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city || city->population == 0) continue;
        const Figures f = count(*city);
        const Peak peak = peaks[c];
        // The share population control aims at this hour.
        const int share = Misc::round(double(city->population) * city->walker_percent *
                                      visitor_array.hours.pop_ratio * weight / 100 / 100);
        std::fprintf(out,
                     "  streets city %d: walkers %d (single %d, leaders %d, followers %d; lanes %d, "
                     "entering %d, leaving %d, to road %d; releasable %d), share %d; visitors %d "
                     "(waiting %d, customers %d, walking %d, nowhere %d) of %d numbers; most walkers %d at "
                     "%02d:%02d\n",
                     c, f.walkers, f.singles, f.leaders, f.followers, f.on_lanes, f.entering, f.at_door,
                     f.to_road, f.releasable, share, f.visitors, f.waiting, f.customers, f.walking, f.nowhere,
                     visitor_array.size(), peak.walkers, peak.minute / 60, peak.minute % 60);
    }
    peaks.clear();
    std::fflush(out);
}
