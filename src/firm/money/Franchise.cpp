#include "firm/money/Franchise.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "platform/system/ByteOrder.h"

static_assert(Franchise::name_at + Franchise::name_size == Franchise::block_size);

namespace {

Firm* firm_of(int16_t id) {
    return occupier_array.get_firm(id);
}

}  // namespace

void Franchise::init(int16_t id, int16_t group_id, int16_t founder_id) {
    le::put_u16(block.data() + id_at, uint16_t(id));
    le::put_u16(block.data() + group_at, uint16_t(group_id));
    block[founded_at] = 1;
    block[founded_at + 1] = 1;
    add_firm_id(founder_id);
    const Firm* founder = firm_of(founder_id);
    if (!founder) return;
    set_name(founder->get_name());
    block[level_at] = uint8_t(std::clamp<int>(founder->get_satisfaction_level(), 0, 255));
    le::put_f32(block.data() + training_at, founder->get_training_budget());
    le::put_f32(block.data() + advertising_at, founder->get_advertising_budget());
}

int16_t Franchise::get_id() const {
    return le::get_i16(block.data() + id_at);
}

int16_t Franchise::get_group_id() const {
    for (int n = 1; n <= get_firm_count(); ++n)
        if (const Firm* f = get_firm(n)) return f->get_group_id();
    return le::get_i16(block.data() + group_at);
}

void Franchise::set_name(const char* name) {
    uint8_t* field = block.data() + name_at;
    std::fill(field, field + name_size, uint8_t(0));
    if (name) std::memcpy(field, name, strnlen(name, name_size - 1));
}

Firm* Franchise::get_firm(int n) const {
    return firm_of(get_firm_id(n));
}

void Franchise::add_firm_id(int16_t id) {
    if (id && std::find(firm_ids.begin(), firm_ids.end(), id) == firm_ids.end()) firm_ids.push_back(id);
}

void Franchise::remove_firm(int n) {
    if (n < 1 || n > get_firm_count()) return;
    const int16_t id = firm_ids[size_t(n) - 1];
    firm_ids.erase(firm_ids.begin() + (n - 1));
    if (Firm* f = firm_of(id)) f->set_franchise(0);
}

void Franchise::remove_firm_id(int16_t id) {
    const auto it = std::find(firm_ids.begin(), firm_ids.end(), id);
    if (it != firm_ids.end()) remove_firm(int(it - firm_ids.begin()) + 1);
}

float Franchise::get_training_budget() const {
    return le::get_f32(block.data() + training_at);
}

float Franchise::get_advertising_budget() const {
    return le::get_f32(block.data() + advertising_at);
}

void Franchise::set_training_budget(float value) {
    le::put_f32(block.data() + training_at, value);
    for (int n = 1; n <= get_firm_count(); ++n)
        if (Firm* f = get_firm(n)) f->set_training_budget(value);
}

void Franchise::set_advertising_budget(float value) {
    le::put_f32(block.data() + advertising_at, value);
    for (int n = 1; n <= get_firm_count(); ++n)
        if (Firm* f = get_firm(n)) f->set_advertising_budget(value);
}

// Consistency: 100 - (highest - lowest overall rating of the live members),
// held to 0..100; 100 with one member or none.
int Franchise::update_ratings(int entry) {
    const FirmTotals totals = FirmTotals::of(firm_ids, entry);
    set_history(x_members, current, float(totals.count));
    totals.store(*this, true);
    const int consistency =
        totals.count > 1 ? std::clamp(100 - (totals.max_rating - totals.min_rating), 0, 100) : 100;
    set_history(x_consistency, current, float(consistency));
    return consistency;
}

void Franchise::restore(const uint8_t* in, std::vector<int16_t> members) {
    std::copy(in, in + block_size, block.begin());
    // The name ends the block: it stays terminated.
    block[block_size - 1] = 0;
    firm_ids = std::move(members);
}
