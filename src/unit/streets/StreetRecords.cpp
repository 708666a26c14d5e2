// The stored forms of visitors, their parties, cars, walker emitters and
// special customers.
#include <algorithm>
#include <cstring>

#include "platform/system/ByteOrder.h"
#include "unit/streets/Car.h"
#include "unit/streets/RandCust.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitter.h"

namespace {

constexpr int name_at = 23, script_at = 56, look_at = 336;
static_assert(name_at + Visitor::max_name + 1 == script_at);
static_assert(script_at + Visitor::max_script + 1 == 317);
static_assert(look_at + UnitLook::block_size == Visitor::block_size);

constexpr int car_light_at = 76, car_light_size = 17, car_actor_at = 246;
static_assert(car_light_at + car_light_size * (Car::signal_light_count + 1) == car_actor_at);
static_assert(car_actor_at + 4 == Car::saved_bytes);

// A text of at most `size` - 1 characters, NUL-padded to `size` bytes.
void put_text(uint8_t* out, const std::string& text, size_t size) {
    std::memset(out, 0, size);
    std::memcpy(out, text.data(), std::min(text.size(), size - 1));
}

std::string get_text(const uint8_t* in, size_t size) {
    const auto* c = reinterpret_cast<const char*>(in);
    return std::string(c, strnlen(c, size - 1));
}

}  // namespace

void VisitorParty::pack(uint8_t out[block_size]) const {
    std::memset(out, 0, block_size);
    le::put_u32(out, uint32_t(count));
    for (int i = 0; i < max_members; ++i) {
        out[4 + 5 * i] = roles[i];
        le::put_u32(out + 5 + 5 * i, uint32_t(members[i]));
    }
    out[24] = relation;
}

bool VisitorParty::unpack(const uint8_t in[block_size]) {
    count = le::get_i32(in);
    for (int i = 0; i < max_members; ++i) {
        roles[i] = in[4 + 5 * i];
        members[i] = le::get_i32(in + 5 + 5 * i);
    }
    relation = in[24];
    return count >= 0 && count <= max_members;
}

void Visitor::pack(uint8_t out[block_size]) const {
    std::memset(out, 0, block_size);
    le::put_u32(out + 0, uint32_t(id));
    le::put_u16(out + 4, uint16_t(customer_unit));
    le::put_u32(out + 6, uint32_t(walker));
    le::put_u16(out + 10, uint16_t(city));
    le::put_u16(out + 12, uint16_t(home_emitter));
    le::put_u16(out + 14, uint16_t(current_emitter));
    le::put_u16(out + 16, uint16_t(age));
    out[18] = visitor_class;
    out[19] = origin;
    out[20] = expectation2;
    out[21] = expectation3;
    out[22] = gender;
    put_text(out + name_at, name, max_name + 1);
    put_text(out + script_at, script, max_script + 1);
    out[317] = scripted;
    le::put_u16(out + 318, uint16_t(expectation1));
    out[320] = will_go;
    le::put_u16(out + 321, uint16_t(restaurant));
    out[323] = script_visitor;
    le::put_u32(out + party_slot_at, in_party ? 1 : 0);
    out[328] = party_member;
    out[329] = in_party;
    le::put_u16(out + 330, uint16_t(special_id));
    le::put_u16(out + 332, uint16_t(favourite_recipe));
    look.pack(out + look_at);
}

void Visitor::unpack(const uint8_t in[block_size]) {
    id = le::get_i32(in + 0);
    customer_unit = le::get_i16(in + 4);
    walker = le::get_i32(in + 6);
    city = le::get_i16(in + 10);
    home_emitter = le::get_i16(in + 12);
    current_emitter = le::get_i16(in + 14);
    age = le::get_i16(in + 16);
    visitor_class = in[18];
    origin = in[19];
    expectation2 = in[20];
    expectation3 = in[21];
    gender = in[22];
    name = get_text(in + name_at, max_name + 1);
    script = get_text(in + script_at, max_script + 1);
    scripted = in[317];
    expectation1 = le::get_i16(in + 318);
    will_go = in[320];
    restaurant = le::get_i16(in + 321);
    script_visitor = in[323];
    party_member = in[328];
    in_party = in[329];
    special_id = le::get_i16(in + 330);
    favourite_recipe = le::get_i16(in + 332);
    party = VisitorParty{};
    look.unpack(in + look_at);
}

void Car::pack(uint8_t out[saved_bytes]) const {
    std::memset(out, 0, saved_bytes);
    le::put_u32(out + 0, uint32_t(id));
    le::put_u16(out + 4, uint16_t(type));
    le::put_u16(out + 6, uint16_t(city_id));
    le::put_u16(out + 8, uint16_t(road_id));
    out[10] = uint8_t(segment);
    const float fields[5] = {distance, x, y, z, heading};
    for (int i = 0; i < 5; ++i) le::put_f32(out + 11 + 4 * i, fields[i]);
    le::put_f32(out + 31, speed);
    le::put_f32(out + 35, acceleration);
    le::put_f32(out + 39, target_speed);
    le::put_f32(out + 43, cruise_speed);
    out[73] = light_index[0];
    out[74] = light_index[1];
    out[79] = wait_count;
    le::put_u32(out + 80, uint32_t(last_step));
    le::put_u32(out + 84, last_seen);
    for (int n = 1; n <= signal_light_count; ++n) {
        uint8_t* l = out + car_light_at + car_light_size * n;
        const SignalLight& s = signal_lights[n - 1];
        l[0] = s.present;
        le::put_u32(l + 1, uint32_t(s.actor));
        le::put_u32(l + 5, s.colour.get_value());
        le::put_f32(l + 9, s.width);
        le::put_f32(l + 13, s.height);
    }
    le::put_u32(out + car_actor_at, uint32_t(actor_id));
}

void Car::unpack(const uint8_t in[saved_bytes]) {
    id = le::get_i32(in + 0);
    type = le::get_i16(in + 4);
    city_id = le::get_i16(in + 6);
    road_id = le::get_i16(in + 8);
    segment = int8_t(in[10]);
    float* const fields[5] = {&distance, &x, &y, &z, &heading};
    for (int i = 0; i < 5; ++i) *fields[i] = le::get_f32(in + 11 + 4 * i);
    speed = le::get_f32(in + 31);
    acceleration = le::get_f32(in + 35);
    target_speed = le::get_f32(in + 39);
    cruise_speed = le::get_f32(in + 43);
    light_index[0] = in[73];
    light_index[1] = in[74];
    wait_count = in[79];
    last_step = le::get_i32(in + 80);
    last_seen = le::get_u32(in + 84);
    for (int n = 1; n <= signal_light_count; ++n) {
        const uint8_t* l = in + car_light_at + car_light_size * n;
        SignalLight& s = signal_lights[n - 1];
        s.present = l[0];
        s.actor = 0;
        const uint32_t c = le::get_u32(l + 5);
        s.colour.set(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24));
        s.width = le::get_f32(l + 9);
        s.height = le::get_f32(l + 13);
    }
    actor_id = 0;
    placed_at = PlacedAt{};
}

void WalkerEmitter::pack(uint8_t out[block_size]) const {
    le::put_u16(out + 0, uint16_t(id));
    le::put_u16(out + 2, uint16_t(city_id));
    le::put_f32(out + 4, x);
    le::put_f32(out + 8, y);
    out[12] = kind;
    le::put_u32(out + 13, uint32_t(weight));
    out[17] = selected;
}

void WalkerEmitter::unpack(const uint8_t in[block_size]) {
    id = le::get_i16(in + 0);
    city_id = le::get_i16(in + 2);
    x = le::get_f32(in + 4);
    y = le::get_f32(in + 8);
    kind = in[12];
    weight = le::get_i32(in + 13);
    selected = in[17];
}

void RandCustOffer::pack(uint8_t out[block_size]) const {
    le::put_u16(out + 0, uint16_t(ingredient));
    le::put_u16(out + 2, uint16_t(quality));
    le::put_u16(out + 4, uint16_t(amount));
    le::put_f32(out + 6, price);
}

void RandCustOffer::unpack(const uint8_t in[block_size]) {
    ingredient = le::get_i16(in + 0);
    quality = le::get_i16(in + 2);
    amount = le::get_i16(in + 4);
    price = le::get_f32(in + 6);
}

void RandCustEntry::pack(uint8_t out[block_size]) const {
    le::put_u16(out + 0, uint16_t(number));
    out[2] = type;
    le::put_u16(out + 3, uint16_t(script));
    out[5] = significance;
    le::put_u16(out + 6, uint16_t(recipe));
    le::put_f32(out + 8, price);
    le::put_u16(out + 12, uint16_t(supplier));
    le::put_u16(out + 14, uint16_t(first_name));
    le::put_u16(out + 16, uint16_t(last_name));
    le::put_u32(out + 18, uint32_t(salary));
    le::put_u16(out + 22, uint16_t(ingred_count));
    le::put_u16(out + 24, uint16_t(skill));
    out[26] = state;
}

void RandCustEntry::unpack(const uint8_t in[block_size]) {
    number = le::get_i16(in + 0);
    type = in[2];
    script = le::get_i16(in + 3);
    significance = in[5];
    recipe = le::get_i16(in + 6);
    price = le::get_f32(in + 8);
    supplier = le::get_i16(in + 12);
    first_name = le::get_i16(in + 14);
    last_name = le::get_i16(in + 16);
    salary = le::get_i32(in + 18);
    ingred_count = le::get_i16(in + 22);
    skill = le::get_i16(in + 24);
    state = in[26];
}
