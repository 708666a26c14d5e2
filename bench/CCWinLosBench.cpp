// The contest result screen in the kit's new game (ZM_SAMPLE_DATA, or the
// folder given as the first argument; a copy of it), on the GL device
// (SDL_VIDEODRIVER=offscreen): what a result page adds to a frame, its
// three 2D layers drawn and rendered, waited for, with every picture looked
// up by name in its image set on every draw. Pages: the award (a frame, the
// title slide, the award, two faces), the skill page (a box per team chef
// with its growing bar) while the award page fades out, and the money page
// (its amount as glyph pictures). Beside them the same steps with nothing
// drawn (the peer). Each is printed as its share of a 20 ms frame, with the
// pictures drawn per frame (each one looked up by name).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "OneGame.h"
#include "RunTimes.h"
#include "city/City.h"
#include "city/buildings/PlaceBui.h"
#include "engine/mesh/Plane.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCWinLos.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"

namespace {

enum Page {
    no_page = 0,
    award_page = CCWinLos::page_award,
    skill_page = CCWinLos::page_skill,
    money_page = CCWinLos::page_money
};

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The kit's contest hall shown, the player's first two chefs its team,
// the team first: the result screen on the page.
bool open_page(Page page) {
    const City* city = city_view.get_city();
    Place* hall = nullptr;
    for (int n = 1; city && n <= city->get_place_building_count() && !hall; ++n)
        if (Place* p = city->get_place_building(n)->get_place(); p && Place::is_contest_active(p)) hall = p;
    if (!hall) return false;
    place_view.open_place(hall->id);
    CookCont& cc = hall->cook_cont;
    if (!cc.get_def()) return false;
    if (!cc.get_competitor_count())
        for (int n = 1; n <= firm_array.size() && cc.get_competitor_count() < 2; ++n)
            if (Firm* f = firm_array.get(n); f && !f->is_ai_firm())
                for (int k = 1; k <= f->get_staff_count() && cc.get_competitor_count() < 2; ++k)
                    if (Unit* u = f->get_staff(k); u && u->as_chef())
                        cc.add_competitor(int16_t(u->unit_number));
    cc.set_entrants({{-1, {90, 80}}, {0, {50, 40}}, {1, {30, 20}}});
    CCWinLos& s = cook_cont_win_lose_panel;
    if (page == no_page) return true;
    if (!s.is_shown()) s.show();
    while (s.get_page() < page && s.get_page() < CCWinLos::page_end) s.next_page();
    return s.get_page() == page;
}

void result_page(benchmark::State& state) {
    const Page page = Page(state.range(0));
    if (!one_game::start()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    mouse.flush();
    sys.begin_loop();
    if (!open_page(page)) {
        state.SkipWithError("the kit's contest does not reach the page");
        return;
    }
    CCWinLos& s = cook_cont_win_lose_panel;
    // The page's textures taken and loaded before the timing.
    for (int n = 0; n < 5; ++n) {
        if (page != no_page)
            for (uint8_t layer : {1, 2, 4}) s.draw(layer);
        view_2d.render();
        bench2d::finish();
    }
    double total = 0, pictures = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (page != no_page)
            for (uint8_t layer : {1, 2, 4}) s.draw(layer);
        pictures += view_2d.get_mesh() ? view_2d.get_mesh()->get_vertex_count() / 4 : 0;
        view_2d.render();
        bench2d::finish();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    if (page != no_page && s.get_page() != page) state.SkipWithError("the page turned during the run");
    state.counters["frame_ms"] = total / double(state.iterations());
    state.counters["pictures"] = pictures / double(state.iterations());
}

BENCHMARK(result_page)
    ->ArgName("page")
    ->Arg(no_page)
    ->Arg(award_page)
    ->Arg(skill_page)
    ->Arg(money_page)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_CCWinLosBench", "zm_cc_winlos_bench");
    if (!data.ready) return 2;
    RunTimesReporter reporter;
    one_game::run_benchmarks(&argc, argv, reporter, [] {
        cook_cont_win_lose_panel.hide();
        one_game::stop();
    });
    one_game::print_beside_peer(
        reporter, {{"result_page/page:0", "nothing drawn (the peer: the empty pass and the wait)"},
                   {"result_page/page:3", "the award page"},
                   {"result_page/page:4", "the skill page of two chefs, the award page fading out"},
                   {"result_page/page:7", "the money page with its glyphs"}});
    benchmark::Shutdown();
    return 0;
}
