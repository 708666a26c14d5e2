#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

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
#include "ui/Help.h"
#include "ui/View2D.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"

namespace {

using report_look::rgba;

// Opinions merge when their definition, sub-opinion and text are the same.
std::string merge_key(const Opinion& o) {
    std::string key(3, '\0');
    key[0] = char(uint16_t(o.definition) & 0xFF);
    key[1] = char(uint16_t(o.definition) >> 8);
    key[2] = char(o.sub);
    key += o.get_text();
    return key;
}

}  // namespace

std::vector<const Firm*> RepoRepo::selected_firms() {
    std::vector<const Firm*> out;
    const Group* group = report_player_group();
    if (!group) return out;
    switch (report_panel.scope) {
        case ReportScope::company:
            for (int n = 1; n <= group->get_firm_count(); ++n)
                if (const Firm* f = group->get_firm(n)) out.push_back(f);
            break;
        case ReportScope::franchise:
            if (const Franchise* fr = franchise_array.get(report_panel.franchise_index))
                for (int n = 1; n <= fr->get_firm_count(); ++n)
                    if (const Firm* f = fr->get_firm(n)) out.push_back(f);
            break;
        default:
            if (const Firm* f = group->get_firm(report_panel.firm_index)) out.push_back(f);
            break;
    }
    return out;
}

void RepoRepo::build_opinion_list() {
    build_opinion_list_of(selected_firms());
}

void RepoRepo::build_opinion_list_of(const std::vector<const Firm*>& firms) {
    int count = 0;
    for (const Firm* f : firms) count += f->get_opinion_count();
    opinion_count = int16_t(std::min(count, 32767));
    opinion_list.clear();
    std::unordered_map<std::string, size_t> entry_of;
    entry_of.reserve(size_t(count));
    for (const Firm* f : firms) {
        for (int n = 1; n <= f->get_opinion_count(); ++n) {
            const int16_t id = f->get_opinion_id(n);
            const Opinion* o = opinion_array.get(id);
            if (!o) continue;
            auto [it, added] = entry_of.try_emplace(merge_key(*o), opinion_list.size());
            if (added) {
                opinion_list.push_back(CommentEntry{id, 1, 0});
            } else if (opinion_list[it->second].count < 32767) {
                ++opinion_list[it->second].count;
            }
        }
    }
    for (CommentEntry& e : opinion_list) {
        const Opinion* o = opinion_array.get(e.opinion_id);
        const OpinionDef* def = o ? o->get_definition() : nullptr;
        if (def) e.weight = int16_t(std::min(100, int(def->weight) * e.count));
    }
    std::stable_sort(opinion_list.begin(), opinion_list.end(),
                     [](const CommentEntry& a, const CommentEntry& b) { return a.weight > b.weight; });
    const int n = int(opinion_list.size());
    comments_bar.set_max(n > comment_rows ? n - (comment_rows - 1) : 0);
}

// -- The comments page --

namespace {}  // namespace

const Opinion* RepoRepo::comment_opinion(int i) const {
    if (i < 1 || i > int(opinion_list.size())) return nullptr;
    const int16_t id = opinion_list[size_t(i - 1)].opinion_id;
    const Opinion* o = opinion_array.is_deleted(id) ? nullptr : opinion_array.get(id);
    return o && o->get_definition() ? o : nullptr;
}

template <class F>
void RepoRepo::for_each_visible_comment(F f) const {
    const int position = comments_bar.get_position();
    for (int i = position + 1; i <= position + comment_rows && i <= int(opinion_list.size()); ++i)
        if (const Opinion* o = comment_opinion(i)) f(i, i - 1 - position, *o, opinion_list[size_t(i - 1)]);
}

void RepoRepo::draw_comments_page() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    view_2d.draw_nine_part_frame(int16_t(x0 + 80), int16_t(y0 + 128), int16_t(x0 + 600), int16_t(y0 + 336),
                                 "compBg", image_set, white);
    view_2d.draw_nine_part_frame(int16_t(x0 + 80), int16_t(y0 + 344), int16_t(x0 + 600), int16_t(y0 + 368),
                                 "srepoTo", image_set, white);
    comments_bar.enable();
    comments_bar.draw(7);
    for_each_visible_comment([&](int i, int d, const Opinion&, const CommentEntry& e) {
        view_2d.draw_image(int16_t(x0 + 88), int16_t(y0 + 136 + 16 * d), i % 2 ? "compDa" : "compLi",
                           image_set, white);
        uint8_t half = 0;
        const float count = rating_to_stars(e.weight, &half);
        draw_icon_row(int16_t(y0 + 138 + 16 * d), 3, count, half != 0, int16_t(x0 + 498));
    });
}

void RepoRepo::draw_comments_texts() {
    if (!font_verdana.is_loaded()) return;
    const Color black = rgba(0, 0, 0, 255), white = rgba(255, 255, 255, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    font_verdana.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_153(), black);
    font_verdana.draw_text(x0 + 112, y0 + 112, txt_basic.basic_report_154(), white);
    font_verdana.draw_text(x0 + 504, y0 + 112, txt_basic.basic_report_155(), white);
    font_verdana.draw_text(x0 + 85, y0 + 347, txt_basic.basic_report_156(), black);
    font_verdana.draw_text_right(x0 + 592, y0 + 347, Misc::format_number_short(opinion_count, 1), black);
    for_each_visible_comment([&](int, int d, const Opinion& o, const CommentEntry& e) {
        const int y = y0 + 138 + 16 * d;
        const char* text = o.get_text();
        font_verdana.draw_text(x0 + 96, y, text, white, x0 + 436);
        if (font_verdana.get_text_width(text) > comment_text_width)
            help.set_item_text(int16_t(x0 + 96), int16_t(y), int16_t(x0 + 436), int16_t(y + 16),
                               txt_basic.basic_report_36(), text);
        char count[32];
        std::snprintf(count, sizeof count, "(X %d)", int(e.count));
        font_verdana.draw_text_right(x0 + 478, y, count, black);
    });
}

int RepoRepo::detect_comments() {
    return comments_bar.detect() != 0 ? 1 : 0;
}
