// The customers' opinions of restaurants by id (record number, from 1;
// emptied numbers are taken again). It owns them and keeps each
// restaurant's list of its opinions.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"

struct Opinion {
    int16_t definition = 0;  // record of opinion_res
    int16_t id = 0;          // record number in opinion_array
    uint8_t sub = 0;         // the definition's sub-opinion that holds, 0 for none
    int16_t customer = 0;    // unit number of the customer holding it
    int16_t restaurant = 0;  // occupier id of the restaurant it is about
};

class OpinionArray {
  public:
    // A customer's opinion of a restaurant, listed in the restaurant; its id.
    int16_t add(int16_t definition, int16_t customer, int16_t restaurant, uint8_t sub = 0);
    // Takes the opinion out of its restaurant's list and deletes it.
    void remove(int16_t id);
    // Null when the record is empty or out of range.
    Opinion* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return store.is_deleted(id); }
    int get_live_count() const { return store.get_used_count(); }
    // The staff member the next evaluation names.
    void set_current_staff(int16_t unit_id) { current_staff = unit_id; }
    // The customer's opinions evaluated again on the trigger, with the
    // member of staff who caused it (0: the one set by set_current_staff);
    // nothing until the guests' opinion rules come.
    void update(int16_t customer, char trigger, int16_t staff = 0);
    // Deletes every opinion without touching the lists.
    void clear() { store.clear(); }

  private:
    OwnedStore<Opinion> store{"OpinionA", 32};
    int16_t current_staff = 0;
};

extern OpinionArray opinion_array;
