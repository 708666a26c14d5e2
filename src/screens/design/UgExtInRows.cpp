// The upgrade screen's lists: the upgrade rows that fit the shown
// restaurant, the company's restaurants, the cost total, and the purchase.
#include <strings.h>

#include <cmath>

#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/Franchise.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/world/BuildingRes.h"
#include "screens/design/UgExtIn.h"

namespace {

enum Scan { scan_none = 0, scan_owned_or_same = 1, scan_replaced = 2, scan_prerequisite = 3 };

const FirmUpgradeRecord* record_of(int n) {
    return n >= 1 && n <= firm_upgrade_item_res.count() ? firm_upgrade_item_res.get(n) : nullptr;
}

const BuildingRecord* footprint_of(const Firm& f) {
    return f.building_type >= 1 && f.building_type <= building_res.count() ? building_res.get(f.building_type)
                                                                           : nullptr;
}

bool fits_footprint(const FirmUpgradeRecord& rec, const BuildingRecord& b) {
    return rec.size_x == b.footprint_width && rec.size_y == b.footprint_depth;
}

// The restaurant's kind as a signed byte: "any" (255) is -1, as in the table.
int16_t kind_of(const Firm& f) {
    return int8_t(f.get_restaurant_kind());
}

bool one_storey(const Firm& f) {
    return f.get_firm_storeys() == 1;
}

PlayerGroup* player_company() {
    Group* g = group_array.get(1);
    return g ? g->as_player_group() : nullptr;
}

}  // namespace

int UgExtIn::scan_owned(const Firm& firm, const FirmUpgradeRecord& rec, bool by_code) {
    const int16_t prerequisite = rec.related[0];
    for (int n = firm.get_upgrade_count(); n >= 1; --n) {
        const FirmUpgrade* owned = firm.get_upgrade(n);
        const FirmUpgradeRecord* o = owned ? record_of(owned->record) : nullptr;
        if (!o) continue;
        if (by_code ? strcasecmp(o->code, rec.code) == 0 : o->number == rec.number) return scan_owned_or_same;
        if (o->replaces == rec.number) return scan_replaced;
        if (prerequisite && o->number == prerequisite) return scan_prerequisite;
    }
    return scan_none;
}

bool UgExtIn::ticked_successor(int16_t upgrade_number) const {
    for (const UpgradeRow& r : rows)
        if (r.state == row_ticked)
            if (const FirmUpgradeRecord* s = record_of(r.upgrade); s && s->replaces == upgrade_number)
                return true;
    return false;
}

bool UgExtIn::held_by_row(int16_t upgrade_number) const {
    for (const UpgradeRow& r : rows)
        if (r.upgrade == upgrade_number && r.state != row_offered) return true;
    return false;
}

bool UgExtIn::in_scenario_with_all_upgrades() const {
    const PlayerGroup* company = player_company();
    return game.scenario != 0 && company && company->enable_all_upgrade_items;
}

void UgExtIn::drop_rows() {
    for (UpgradeRow& r : rows) r.button.deinit();
    rows.clear();
}

void UgExtIn::add_row(int16_t upgrade_number, int8_t state) {
    UpgradeRow& r = rows.emplace_back();
    r.button.create(row_x1, upgrade_row_top, image_set, "ublight", "ubdown", "ubover", "ubdark", 1, 0, 0, 1,
                    1, 0, row_width, row_height);
    r.state = state;
    r.upgrade = upgrade_number;
}

void UgExtIn::build_rows() {
    Firm* firm = shown_firm();
    if (!firm) return;
    const float stars = firm->get_stars(0);
    const bool all = in_scenario_with_all_upgrades() || all_available;
    if (built_stars == stars && built_for == occupier) return;
    current_rating = firm->get_view_rating();
    if (built_for) new_rating = 0;
    built_for = occupier;
    // Stored on every build, rows or none, so that an empty list is not
    // rebuilt on every draw.
    built_stars = stars;
    drop_rows();
    const BuildingRecord* b = footprint_of(*firm);
    for (int32_t i = 1; b && i <= firm_upgrade_item_res.count(); ++i) {
        const FirmUpgradeRecord& rec = *firm_upgrade_item_res.get(i);
        if (!fits_footprint(rec, *b) || rec.kind != kind_of(*firm) || rec.stars == 0) continue;
        if (one_storey(*firm) && rec.placement == FirmUpgradeRecord::placement_first_floor) continue;
        const int scan = scan_owned(*firm, rec, false);
        if (scan == scan_replaced) continue;
        if (rec.related[0] && scan != scan_prerequisite) continue;
        add_row(int16_t(i), scan == scan_owned_or_same ? row_owned : row_offered);
        if (!all && float(rec.stars) > built_stars) rows.back().button.disable();
    }
    row_scroll_bar.set_range(1, get_row_count(), 1);
    update_total_cost();
}

void UgExtIn::build_firm_rows() {
    const PlayerGroup* company = player_company();
    if (!company) return;
    // The list follows the company's restaurants themselves, not only
    // their number.
    bool same = company->get_firm_count() == get_firm_row_count();
    for (int n = 1; same && n <= company->get_firm_count(); ++n)
        same = firm_rows[size_t(n - 1)].occupier == company->get_firm_id(n);
    if (same) return;
    for (FirmRow& r : firm_rows) r.button.deinit();
    firm_rows.clear();
    for (int n = 1; n <= company->get_firm_count(); ++n) {
        FirmRow& r = firm_rows.emplace_back();
        r.button.create(row_x1, firm_row_top, image_set, "barligh", "bardown", "barover", "bardark", 1, 0, 0,
                        1, 1, 0, row_width, row_height);
        r.occupier = company->get_firm_id(n);
    }
    firm_scroll_bar.set_range(1, get_firm_row_count(), 1);
}

void UgExtIn::update_total_cost() {
    total_cost = 0;
    const Firm* firm = built_firm();
    if (!firm) return;
    auto add = [this](float price) { total_cost = int32_t(std::trunc(float(total_cost) + price)); };
    const Franchise* franchise = firm->get_franchise();
    if (franchise && franchise_button.is_down()) {
        for (int m = franchise->get_firm_count(); m >= 1; --m) {
            const Firm* member = franchise->get_firm(m);
            if (!member) continue;
            for (const UpgradeRow& r : rows) {
                const FirmUpgradeRecord* rec = r.state == row_ticked ? record_of(r.upgrade) : nullptr;
                if (!rec) continue;
                const int scan = scan_owned(*member, *rec, true);
                if (scan == scan_owned_or_same || scan == scan_replaced) continue;
                if (rec->related[0] && scan != scan_prerequisite) continue;
                add(rec->price);
            }
        }
        return;
    }
    for (const UpgradeRow& r : rows)
        if (const FirmUpgradeRecord* rec = r.state == row_ticked ? record_of(r.upgrade) : nullptr;
            rec && !ticked_successor(r.upgrade))
            add(rec->price);
}

void UgExtIn::refuse_purchase() {
    message_box.set_message(txt_basic.basic_extup_9());
    message_box.open();
}

int UgExtIn::buy_upgrades() {
    Firm* firm = shown_firm();
    PlayerGroup* company = player_company();
    if (!firm || !company) return bought_none_gone;
    int count = 0;
    if (firm->is_franchised() && franchise_button.is_down()) {
        bool short_of_cash = false;
        buy_for_franchise(*firm, count, short_of_cash);
        return short_of_cash ? bought_short_of_cash : count;
    }
    if (company->get_cash() < float(total_cost)) {
        refuse_purchase();
        return bought_short_of_cash;
    }
    for (const UpgradeRow& r : rows) {
        if (r.state != row_ticked || ticked_successor(r.upgrade)) continue;
        if (firm_upgrade_array.add_upgrade(r.upgrade, firm->id)) ++count;
    }
    firm->money().transfer_between_accounts(3, 0, float(total_cost), 0);
    company->transfer_between_accounts(3, 0, float(total_cost), 0);
    return count;
}

void UgExtIn::buy_for_franchise(Firm& shown, int& count, bool& short_of_cash) {
    Franchise* franchise = shown.get_franchise();
    Group* company = group_array.get(1);
    for (int m = franchise->get_firm_count(); m >= 1; --m) {
        Firm* member = franchise->get_firm(m);
        if (!member) continue;
        const BuildingRecord* b = footprint_of(*member);
        for (const UpgradeRow& r : rows) {
            if (r.state == row_offered) continue;
            const FirmUpgradeRecord* u = record_of(r.upgrade);
            if (!u) continue;
            if (one_storey(*member) && u->placement == FirmUpgradeRecord::placement_first_floor) continue;
            if (member != &shown) {
                if (scan_owned(*member, *u, true) == scan_owned_or_same) continue;
                // The member takes the record of the same code that fits it.
                for (int32_t i = 1; b && i <= firm_upgrade_item_res.count(); ++i) {
                    const FirmUpgradeRecord* c = firm_upgrade_item_res.get(i);
                    if (strcasecmp(c->code, u->code) == 0 && c->kind == kind_of(*member) &&
                        fits_footprint(*c, *b))
                        u = c;
                }
            } else if (r.state == row_owned || ticked_successor(u->number)) {
                continue;
            }
            if (company->get_cash() < u->price) {
                refuse_purchase();
                short_of_cash = true;
                return;
            }
            if (!firm_upgrade_array.add_upgrade(u->number, member->id)) continue;
            ++count;
            member->money().transfer_between_accounts(3, 0, u->price, 0);
            company->transfer_between_accounts(3, 0, u->price, 0);
            franchise->transfer_between_accounts(3, 0, u->price, 0);
        }
    }
}
