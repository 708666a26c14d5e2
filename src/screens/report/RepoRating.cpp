// The report book's rating page: the selection's average ratings, each as a
// number with per cent and as icons, with the weight each has in the
// overall rating; the environment broken down below.
#include <vector>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

using report_look::rgba;

// The franchise rating of the selection: each franchise's consistency as
// given (text layer) or in half-star units (image layer), averaged.
struct FranchiseValue {
    bool shown = false;
    float value = 0;
};

FranchiseValue franchise_value(bool in_stars) {
    FranchiseValue out;
    auto take = [in_stars](Franchise& f) {
        const float v = float(f.update_ratings());
        return in_stars ? RepoRepo::stars_from_percent(v) : v;
    };
    const Group* group = report_player_group();
    switch (report_panel.scope) {
        case ReportScope::company: {
            float sum = 0;
            int n = 0;
            for (int16_t id : player_franchises(group))
                if (Franchise* f = franchise_array.get(id)) {
                    sum += take(*f);
                    ++n;
                }
            if (n > 0) out = {true, sum / float(n)};
            break;
        }
        case ReportScope::franchise:
            if (Franchise* f = franchise_array.get(report_panel.franchise_index)) out = {true, take(*f)};
            break;
        default:
            if (const Firm* firm = group ? group->get_firm(report_panel.firm_index) : nullptr)
                if (Franchise* f = firm->get_franchise()) out = {true, take(*f)};
            break;
    }
    return out;
}

}  // namespace

float RepoRepo::stars_from_percent(float v) {
    return float(int(v / 100.0f * 5.0f * 2.0f)) / 2.0f;
}

RepoRepo::Ratings RepoRepo::average_ratings(const std::vector<const Firm*>& firms) {
    Ratings r;
    if (firms.empty()) return r;
    for (const Firm* f : firms) {
        r.overall += f->get_rating();
        r.food += f->get_food_rating();
        r.service += f->get_service_rating();
        r.environment += f->get_environment_rating();
        r.price_level += float(f->get_price_rating() / 2);
        r.complaints += f->get_complaint_level();
        r.decoration += f->get_decoration_rating();
        r.comfort += f->get_comfort_rating();
        r.view += f->get_view_rating();
    }
    const float n = float(firms.size());
    for (float* v : {&r.overall, &r.food, &r.service, &r.environment, &r.price_level, &r.complaints,
                     &r.decoration, &r.comfort, &r.view})
        *v /= n;
    return r;
}

void RepoRepo::draw_rating_page() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    auto frame = [&](int x1, int y1, int x2, int y2, const char* stem) {
        view_2d.draw_nine_part_frame(int16_t(x0 + x1), int16_t(y0 + y1), int16_t(x0 + x2), int16_t(y0 + y2),
                                     stem, image_set, white);
    };
    auto striped_rows = [&](int top, int count) {
        for (int n = 1; n <= count; ++n)
            view_2d.draw_image(int16_t(x0 + 128), int16_t(y0 + top + 16 * n), n % 2 ? "rtrtDa" : "rtrtLi",
                               image_set, white);
    };
    frame(128, 104, 560, 127, "inStpro");
    frame(128, 136, 560, 151, "rtrtHe");
    striped_rows(136, 6);
    frame(120, 256, 568, 368, "rtrtBg");
    frame(128, 280, 560, 295, "rtrtHe");
    striped_rows(280, 4);
    view_2d.draw_image(int16_t(x0 + 560), int16_t(y0 + 189), "arrow", image_set, white);

    const Ratings r = average_ratings(selected_firms());
    const FranchiseValue franchise = franchise_value(true);
    franchise_row_shown = franchise.shown ? 1 : 0;
    auto stars = [&](int y, int kind, float rating, int16_t x = 0) {
        uint8_t half = 0;
        const float count = rating_to_stars(rating, &half);
        draw_icon_row(int16_t(y0 + y), kind, count, half != 0, x ? int16_t(x0 + x) : int16_t(0));
    };
    stars(109, 1, r.overall, 450);
    stars(152, 1, r.food);
    stars(168, 1, r.service);
    stars(184, 1, r.environment);
    if (franchise.shown) draw_icon_row(int16_t(y0 + 200), 1, franchise.value, false);
    stars(216, 2, r.price_level);
    stars(234, 3, r.complaints);
    stars(296, 1, r.decoration);
    stars(312, 1, r.comfort);
    stars(328, 1, r.view);
    const Firm::RatingConstants& k = Firm::rating_constants;
    auto weight = [&](int y, int kind, float count) { draw_icon_row(int16_t(y0 + y), kind, count, false); };
    weight(155, 4, k.food);
    weight(171, 4, k.service);
    weight(187, 4, k.environment);
    if (franchise.shown) weight(203, 4, k.franchise_consistency);
    weight(219, 5, 5);
    weight(235, 5, 3);
    weight(299, 4, k.decoration);
    weight(315, 4, k.comfort);
    weight(331, 4, k.view);
}

void RepoRepo::draw_rating_texts() {
    const FranchiseValue franchise = franchise_value(false);
    franchise_row_shown = franchise.shown ? 1 : 0;
    if (!font_verdana.is_loaded()) return;
    const Color black = rgba(0, 0, 0, 255), white = rgba(255, 255, 255, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    auto text = [&](int x, int y, const char* t, Color c) { font_verdana.draw_text(x0 + x, y0 + y, t, c); };
    auto value = [&](int x, int y, float v, Color c) {
        font_verdana.draw_text_right(x0 + x, y0 + y, Misc::format_number(int32_t(v), 3), c);
    };
    const Ratings r = average_ratings(selected_firms());
    const TxtRes& t = txt_basic;
    text(72, 74, t.basic_report_27(), black);
    text(136, 107, t.basic_report_28(), black);
    for (int y : {138, 282}) {
        text(136, y, t.basic_report_29(), black);
        text(360, y, t.basic_report_30(), black);
        text(480, y, t.basic_report_31(), black);
    }
    value(554, 107, r.overall, black);
    const struct {
        int y;
        const char* label;
        float value;
    } rows[] = {
        {153, t.basic_report_32(), r.food},        {169, t.basic_report_34(), r.service},
        {185, t.basic_report_33(), r.environment}, {217, t.basic_report_35(), r.price_level},
        {233, t.basic_report_36(), r.complaints},  {297, t.basic_report_39(), r.decoration},
        {313, t.basic_report_40(), r.comfort},     {329, t.basic_report_42(), r.view},
    };
    for (const auto& row : rows) {
        text(136, row.y, row.label, white);
        value(433, row.y, row.value, white);
    }
    if (franchise.shown) {
        text(136, 201, t.basic_report_37(), white);
        value(433, 201, franchise.value, white);
    }
    text(288, 262, t.basic_report_38(), black);
}
