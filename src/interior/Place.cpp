#include "interior/Place.h"

#include <cstring>

#include "city/DecorArray.h"

int32_t Place::get_decor_id(int n) const {
    const void* entry = decor_ids.get(n);
    int32_t id = 0;
    if (entry) std::memcpy(&id, entry, sizeof id);
    return id;
}

Decor* Place::get_decor(int n) const {
    return decor_array.get(get_decor_id(n));
}
