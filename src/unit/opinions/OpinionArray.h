// The customers' opinions of restaurants by id (record number, from 1;
// emptied numbers are taken again). It owns them and keeps each
// restaurant's and each customer's list of them; an opinion lives while
// its customer does.
#pragma once
#include <cstdint>
#include <string>

#include "core/memory/OwnedStore.h"

class Firm;
struct OpinionDef;
class UnitCustomer;

struct Opinion {
    // The stored record: its fields at these offsets; the own text's slot
    // is written 1 when it has one.
    static constexpr int block_size = 13;
    static constexpr int definition_at = 0, id_at = 2, sub_at = 4, customer_at = 5, restaurant_at = 7,
                         own_text_at = 9;
    static_assert(own_text_at + 4 == block_size);

    int16_t definition = 0;  // record of opinion_res
    int16_t id = 0;          // record number in opinion_array
    uint8_t sub = 0;         // the definition's sub-opinion that holds, 0 for none
    int16_t customer = 0;    // unit number of the customer holding it
    int16_t restaurant = 0;  // occupier id of the restaurant it is about
    std::string own_text;    // empty: the definition's text is shown

    const OpinionDef* get_definition() const;
    // The own text, else the sub-opinion's, else the definition's; "" for
    // a definition the table lacks.
    const char* get_text() const;
    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);
};

class OpinionArray {
  public:
    // A customer may hold this many.
    static constexpr int max_per_customer = 10;

    // A customer's opinion of a restaurant, listed in both; its id, 0 (no
    // opinion made) when the customer already holds ten.
    int16_t add(int16_t definition, int16_t customer, int16_t restaurant, uint8_t sub = 0,
                const char* text = nullptr);
    // Takes the opinion out of its restaurant's and its customer's lists and
    // deletes it.
    void remove(int16_t id);
    // Null when the record is empty or out of range.
    Opinion* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return store.is_deleted(id); }
    // The records by number for the saved-game sections; a loaded opinion
    // is appended unlisted (its lists come with its restaurant and customer).
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    Opinion* add_loaded(int32_t* number) { return store.create(number); }
    int get_live_count() const { return store.get_used_count(); }
    // The staff member the next evaluation names.
    void set_current_staff(int16_t unit_id) { current_staff = unit_id; }
    int16_t get_current_staff() const { return current_staff; }
    // The customer's opinions of its restaurant evaluated again on the
    // trigger: every definition of that trigger (or '*') whose subject can
    // be measured now creates, changes or removes the customer's opinion.
    // `staff` (when not 0) becomes the current staff member first.
    void update(int16_t customer, char trigger, int16_t staff = 0);
    // Deletes every opinion without touching the lists.
    void clear() { store.clear(); }

  private:
    // The customer's opinion of the definition about the restaurant, 0 none.
    int16_t find(const UnitCustomer& customer, int16_t definition, int16_t restaurant) const;
    // The subject's value now; false when it cannot be measured.
    bool measure(UnitCustomer& customer, const Firm& firm, uint8_t subject, float& value) const;

    OwnedStore<Opinion> store{"OpinionA", 32};
    int16_t current_staff = 0;
};

extern OpinionArray opinion_array;
