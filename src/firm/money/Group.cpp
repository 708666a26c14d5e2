#include "firm/money/Group.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/tables/GamePlayValue.h"
#include "game/world/SupplRes.h"
#include "platform/system/ByteOrder.h"
#include "view/city/CityView.h"

static_assert(Group::default_name_at + Group::default_name_size + 3 == Group::block_size);
static_assert(Group::scenario_rate_at + 4 == 13460);
static_assert(PlayerGroup::block_size == 13 && SupplyOrder::size == 6);

void SupplyOrder::pack(uint8_t* out) const {
    le::put_u16(out, uint16_t(supplier));
    le::put_u16(out + 2, uint16_t(ingredient));
    le::put_u16(out + 4, uint16_t(amount));
}

void SupplyOrder::unpack(const uint8_t* in) {
    supplier = le::get_i16(in);
    ingredient = le::get_i16(in + 2);
    amount = le::get_i16(in + 4);
}

Firm* Group::get_firm(int n) const {
    return occupier_array.get_firm(get_firm_id(n));
}

float Group::get_float(int32_t at) const {
    return le::get_f32(block.data() + at);
}

void Group::set_float(int32_t at, float value) {
    le::put_f32(block.data() + at, value);
}

// Copies at most size - 1 bytes and clears the rest of the field.
void Group::put_text(int32_t at, int size, const char* value) {
    uint8_t* field = block.data() + at;
    std::fill(field, field + size, uint8_t(0));
    if (value) std::memcpy(field, value, strnlen(value, size_t(size - 1)));
}

void Group::load_constants() {
    constants = {game_play_value::real("GROUP", "CASHAI"), game_play_value::real("GROUP", "CASHSAND"),
                 game_play_value::real("GROUP", "DEFTC"), game_play_value::real("GROUP", "CLMULT")};
}

void Group::init(int16_t id, const char* name, const char* short_name, int32_t colour) {
    le::put_u16(block.data() + id_at, uint16_t(id));
    block[type_at] = is_ai_group() ? uint8_t(type_ai) : uint8_t(type_player);
    set_company_name(name);
    put_text(short_name_at, short_name_size, short_name);
    le::put_u32(block.data() + colour_at, uint32_t(colour));
    le::put_u32(block.data() + founded_at, uint32_t(game_clock.today));
    set_cash(is_ai_group() ? constants.cash_ai : constants.cash_sandbox);
    set_float(deftc_at, constants.deftc);
}

// The title follows the name: name + " " + the company word, cut to 64.
void Group::set_company_name(const char* name) {
    put_text(name_at, name_size, name);
    const std::string title = std::string(get_name()) + " " + txt_basic.basic_group_t_1();
    put_text(title_at, title_size, title.c_str());
}

void Group::set_default_name(const char* name) {
    put_text(default_name_at, default_name_size, name);
}

int16_t Group::get_id() const {
    return le::get_i16(block.data() + id_at);
}

int32_t Group::get_date_founded() const {
    return le::get_i32(block.data() + founded_at);
}

void Group::set_colour(int32_t colour) {
    le::put_u32(block.data() + colour_at, uint32_t(colour));
}

int32_t Group::get_colour() const {
    return le::get_i32(block.data() + colour_at);
}

int16_t Group::get_franchise_count() const {
    return le::get_i16(block.data() + franchise_count_at);
}

void Group::set_franchise_count(int16_t count) {
    le::put_u16(block.data() + franchise_count_at, uint16_t(count));
}

FirmTotals FirmTotals::of(const std::vector<int16_t>& firm_ids, int entry) {
    FirmTotals t;
    for (const int16_t id : firm_ids) {
        const Firm* f = occupier_array.get_firm(id);
        if (!f) continue;
        const int8_t rating = f->get_rating();
        t.min_rating = t.count ? std::min(t.min_rating, rating) : rating;
        t.max_rating = t.count ? std::max(t.max_rating, rating) : rating;
        ++t.count;
        t.staff += f->get_employee_count();
        t.seats += f->get_seat_count();
        const MoneyBook& book = f->money();
        // The overall and CA ratings from their fields, the rest from the histories.
        t.mean_sum[first_mean] += rating;
        for (int s = first_mean + 1; s < last_mean; ++s) t.mean_sum[s] += book.get_history(s, entry);
        t.mean_sum[last_mean] += f->get_ca_rating();
        for (int s = first_count; s <= last_count; ++s) t.count_sum[s] += book.get_history(s, entry);
    }
    return t;
}

void FirmTotals::store(MoneyBook& book, bool with_counts) const {
    if (count == 0) return;
    book.set_history(21, MoneyBook::current, float(count));
    book.set_history(12, MoneyBook::current, float(staff));
    book.set_history(17, MoneyBook::current, float(seats));
    for (int s = first_mean; s <= last_mean; ++s)
        book.set_history(s, MoneyBook::current, mean_sum[s] / float(count));
    if (with_counts)
        for (int s = first_count; s <= last_count; ++s) book.set_history(s, MoneyBook::current, count_sum[s]);
}

void Group::update_totals(int entry) {
    if (get_firm_count() == 0) return;
    if (Firm* first = get_firm(1)) first->update_environment_rating();
    FirmTotals::of(firm_ids, entry).store(*this, false);
    set_history(x_franchises, current, get_franchise_count());
}

float Group::get_loan() const {
    return get_float(loan_at);
}

float Group::get_extra_credit() const {
    return get_float(extra_credit_at);
}

void Group::set_credit_limit(float extra_credit) {
    set_float(extra_credit_at, extra_credit);
}

float Group::get_scenario_rate() const {
    return get_float(scenario_rate_at);
}

void Group::set_interest_rate(float rate) {
    set_float(scenario_rate_at, rate);
}

namespace {

bool in_scenario() {
    return game.scenario > 0;
}

}  // namespace

float Group::get_monthly_interest() const {
    const float rate = in_scenario() && get_scenario_rate() > 0 ? get_scenario_rate() : economy.interest_rate;
    return get_loan() * rate / 1200.0f;
}

float Group::get_credit_limit() const {
    const float loan = get_loan();
    float limit = std::max(0.0f, get_assets() - loan) * constants.credit_multiple - loan;
    if (in_scenario()) limit += get_extra_credit();
    return limit;
}

void Group::borrow(float amount) {
    if (!(amount > 0)) return;
    amount = std::min(amount, get_credit_limit());
    if (!(amount > 0)) return;
    add_cash(amount);
    set_float(loan_at, get_loan() + amount);
    set_loan_history(current, get_loan());
    if (in_scenario()) set_credit_limit(std::max(0.0f, get_extra_credit() - amount));
}

void Group::repay(float amount) {
    if (!(amount > 0) || !(get_cash() > 0)) return;
    amount = std::min({amount, get_cash(), get_loan()});
    if (!(amount > 0)) return;
    add_cash(-amount);
    set_float(loan_at, get_loan() - amount);
    set_loan_history(current, get_loan());
}

const Supplier* Group::get_supplier(int n) const {
    const int16_t record = get_supplier_id(n);
    return record >= 1 && record <= supplier_res.count() ? supplier_res.get_supplier(record) : nullptr;
}

SupplyOrder* Group::get_supply_order(int n) {
    return n >= 1 && n <= get_entry_count() ? &supply_orders[size_t(n) - 1] : nullptr;
}

int Group::find_supply_order(int16_t supplier, int16_t ingredient) const {
    for (int n = get_entry_count(); n >= 1; --n) {
        const SupplyOrder& o = supply_orders[size_t(n) - 1];
        if (o.supplier == supplier && o.ingredient == ingredient) return n;
    }
    return 0;
}

int Group::add_supply_order(int16_t supplier, int16_t ingredient, int16_t amount) {
    if (find_supply_order(supplier, ingredient)) return 0;
    supply_orders.push_back({supplier, ingredient, amount});
    return get_entry_count();
}

void Group::remove_supply_order(int n) {
    if (n >= 1 && n <= get_entry_count()) supply_orders.erase(supply_orders.begin() + (n - 1));
}

void Group::restore(const uint8_t* in, std::vector<int16_t> inventory, std::vector<int16_t> firms,
                    std::vector<int16_t> suppliers, std::vector<SupplyOrder> orders) {
    const uint8_t type = is_ai_group() ? uint8_t(type_ai) : uint8_t(type_player);
    std::copy(in, in + block_size, block.begin());
    block[type_at] = type;
    for (const auto& [at, size] :
         {std::pair{name_at, name_size}, std::pair{short_name_at, short_name_size},
          std::pair{title_at, title_size}, std::pair{default_name_at, default_name_size}})
        block[size_t(at + size - 1)] = 0;
    inventory_ids = std::move(inventory);
    firm_ids = std::move(firms);
    supplier_ids = std::move(suppliers);
    supply_orders = std::move(orders);
}

void Group::process_new_month() {
    const float interest = get_monthly_interest();
    add_expense(7, interest);
    if (interest > 0) set_interest_history(current, get_interest_history(current) + interest);
    // The restaurants closed their month first.
    update_totals(MoneyBook::current - 1);
    close_month();
}

void PlayerGroup::init(int16_t id, const char* name, const char* short_name, int32_t colour) {
    Group::init(id, name, short_name, colour);
    if (ingredient_table.empty()) {
        ingredient_table.assign(size_t(ingred_res.count()) + 1, 0);
        for (int i = 1; i <= ingred_res.count(); ++i)
            ingredient_table[size_t(i)] = ingred_res.get(i)->secret ? 0 : 1;
    }
    if (staff_table.empty()) staff_table.assign(size_t(staff_res.get_record_count()), 1);
    if (!(training_multiplier >= 1.0f)) training_multiplier = 1.0f;
}

bool PlayerGroup::knows_ingredient(int ingredient) const {
    return ingredient >= 1 && size_t(ingredient) < ingredient_table.size() &&
           ingredient_table[size_t(ingredient)];
}

void PlayerGroup::make_ingredient_available(int ingredient) {
    if (ingredient >= 1 && size_t(ingredient) < ingredient_table.size())
        ingredient_table[size_t(ingredient)] = 1;
}

bool PlayerGroup::is_candidate_available(int record) const {
    if (staff_table.empty() || record < 1 || record > staff_res.get_record_count()) return false;
    const StaffRecord* rec = staff_res.get_staff_info(record);
    if (rec->city != 0 && rec->city != city_view.city_id) return false;
    if (staff_res.is_generated(record)) return rec->offered != 0;
    return size_t(record) <= staff_table.size() && staff_table[size_t(record) - 1] != 0;
}

void PlayerGroup::restore_tables(std::vector<uint8_t> ingredients, std::vector<uint8_t> staff) {
    ingredient_table = std::move(ingredients);
    staff_table = std::move(staff);
}

void PlayerGroup::pack_player(uint8_t* out) const {
    le::put_u32(out, ingredient_table.empty() ? 0 : 1);
    le::put_u32(out + 4, staff_table.empty() ? 0 : 1);
    le::put_f32(out + 8, training_multiplier);
    out[12] = enable_all_upgrade_items;
}

void PlayerGroup::unpack_player(const uint8_t* in) {
    training_multiplier = le::get_f32(in + 8);
    if (!(training_multiplier >= 1.0f)) training_multiplier = 1.0f;
    enable_all_upgrade_items = in[12];
}

float Group::get_monthly_cost_estimate() const {
    float total = 30 * get_month_extra() + get_month_sum(8) + get_month_sum(9);
    for (int n = 1; n <= get_firm_count(); ++n)
        if (const Firm* f = get_firm(n))
            total += f->get_salary_total() + f->get_training_budget() + f->get_advertising_budget() +
                     f->get_upkeep_cost();
    return total;
}
