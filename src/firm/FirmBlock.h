// The restaurant's fixed record: 13870 little-endian bytes, saved as one
// chunk, read and written through typed accessors at fixed offsets, so the
// bytes in memory are the bytes of the saved game.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class FirmBlock {
  public:
    static constexpr size_t size = 13870;

    // Offsets of the fields.
    static constexpr size_t new_message = 0, group_id = 1, franchise_id = 3, firm_storeys = 5, door_id = 7,
                            process_mode = 11, in_view = 12, units_per_pass = 13, in_view_stamp = 15,
                            name = 19, name_size = 65, name_record = 84, cuisine = 86, price_range = 87,
                            drinks_licence = 88, restaurant_kind = 89, times = 90, time_count = 7,
                            opening_date = 118, customer_share = 122, script_applied = 123, open_state = 124,
                            stars = 125, rating = 126, environment_rating = 127, comfort_rating = 128,
                            decoration_rating = 129, music_rating = 130, view_rating = 131, ca_rating = 132,
                            food_rating = 134, service_rating = 138, price_rating = 142,
                            complaint_level = 144, satisfaction_rating = 148, satisfaction = 152,
                            seat_count = 156, employee_count = 158, satisfaction_level = 160,
                            satisfaction_points = 162, scenario_counter = 164, dirty_dishes = 166,
                            arriving_parties = 168, demand_value = 170, demand_extra = 174,
                            visit_accumulator = 178, occupancy_samples = 182, training_budget = 186,
                            advertising_budget = 190, entrance_road = 194, entrance_lane1 = 196,
                            entrance_lane2 = 198, score_samples = 200, staff_cursor = 204,
                            firm_template = 206, histories = 210, account_histories = 7290,
                            light_state = 12570, light_level = 12572, light_open = 12576,
                            light_closed = 12580, income_history = 12584, expense_history = 13064,
                            sums = 13544, assets = 13720, food_menu_id = 13808, month_opinions = 13810,
                            created_13818 = 13818, accumulators = 13819, accumulator_count = 6,
                            created_13843 = 13843, created_minute = 13844, created_13852 = 13852,
                            site_x = 13853, site_y = 13855, site_size_x = 13857, site_size_y = 13858,
                            closing_state = 13859, extra_floor = 13863, script_slot = 13865;
    // End of the money book's last range (the asset snapshot).
    static constexpr size_t money_end = 13760;

    static_assert(name + name_size == name_record);
    static_assert(times + time_count * 4 == opening_date);
    static_assert(account_histories + 11 * 120 * 4 == light_state);
    static_assert(income_history + 2 * 120 * 4 == sums && sums + 4 * 11 * 4 == assets);
    static_assert(assets + 2 * 5 * 4 == money_end);
    static_assert(accumulators + accumulator_count * 4 == created_13843);
    static_assert(script_slot + 4 + 1 == size);

    template <class T>
    T get(size_t at) const {
        static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 4);
        using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                                     std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>>;
        U v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v = U(v | U(U(bytes[at + i]) << (8 * i)));
        return std::bit_cast<T>(v);
    }
    template <class T>
    void set(size_t at, T value) {
        static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 4);
        using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                                     std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>>;
        const U v = std::bit_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i) bytes[at + i] = uint8_t(v >> (8 * i));
    }

    uint8_t* data() { return bytes; }
    const uint8_t* data() const { return bytes; }
    // Copies the record to or from its saved bytes.
    void pack(uint8_t* out) const { std::memcpy(out, bytes, size); }
    void unpack(const uint8_t* in) { std::memcpy(bytes, in, size); }

  private:
    uint8_t bytes[size] = {};
};
