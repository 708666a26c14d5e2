#include "game/calendar/TipsArray.h"

#include "core/data/GamePlayRes.h"
#include "core/values/Misc.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/TipsRes.h"
#include "system/Sys.h"

TipsArray tips_array;

TipsArray::TipsArray() : list(int(sizeof(OfferedTip*)), growth_step, 0) {}

TipsArray::~TipsArray() {
    deinit();
}

void TipsArray::init_game() {
    interval = game_play_res.get_int("TIPS", "TIPRANGE");
    last_check = 0;
}

void TipsArray::deinit() {
    for (int n = list.size(); n >= 1; --n) delete get_tip(n);
    list.clear();
}

void TipsArray::check_tips() {
    check_step.mark();
    if (!sys.running || tutorial.get_lesson() != 0) return;
    const uint32_t now = Misc::get_time();
    if (now - last_check <= uint32_t(interval)) return;
    last_check = now;
    for (int tip = 1; tip <= tips_res.get_tip_count(); ++tip) {
        if (is_eligible(tip)) {
            offer(tip, now);
            return;
        }
    }
}

bool TipsArray::is_eligible(int tip) const {
    if (find(tip)) return false;
    const Tip* t = tips_res.get_tip(tip);
    if (t->text[0] == '\0') return false;
    if (game.scenario == 0) return t->type != Tip::type_scenario_only;
    return t->type != Tip::type_free_play_only && t->first_scenario <= game.scenario;
}

void TipsArray::offer(int tip, uint32_t now) {
    auto* t = new OfferedTip;
    t->tip = int16_t(tip);
    t->time_offered = now;
    list.add(&t);
    t->id = int16_t(list.get_cur_pos());
}

int TipsArray::get_next_tip() const {
    int best = 0;
    for (int n = list.size(); n >= 1; --n) {
        const OfferedTip* t = get_tip(n);
        if (!t || t->read) continue;
        if (!best || t->time_offered > get_tip(best)->time_offered) best = n;
    }
    return best;
}

int TipsArray::find(int tip) const {
    for (int n = 1; n <= list.size(); ++n) {
        const OfferedTip* t = get_tip(n);
        if (t && t->tip == tip) return n;
    }
    return 0;
}

int TipsArray::add_loaded(const OfferedTip& tip) {
    auto* t = new OfferedTip(tip);
    list.add(&t);
    return list.get_cur_pos();
}

OfferedTip* TipsArray::get_tip(int n) const {
    return static_cast<OfferedTip*>(list.get_ptr(n));
}
