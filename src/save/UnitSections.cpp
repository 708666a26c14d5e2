#include "save/UnitSections.h"

#include <memory>

#include "core/memory/File.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "save/SaveCodec.h"
#include "unit/UnitArray.h"

namespace save_sections {

namespace {

using C = SaveCodec;

constexpr int16_t first_type = 1, last_type = 13;

}  // namespace

int save_units(File& f) {
    return C::write_kinded_records<int16_t, int16_t>(
        f, unit_array, [](int n) { return unit_array.is_deleted(n); },
        [](int n) { return unit_array.get(n)->type; },
        [&](int n) {
            const Unit& u = *unit_array.get(n);
            // What the factory cannot make again is not written.
            return UnitArray::is_class_type(u.type) && u.write_file(f) ? 1 : 0;
        });
}

int load_units(File& f) {
    return C::read_kinded_records<int16_t, int16_t>(f, unit_array, [&](int n, int type) {
        if (type < first_type || type > last_type || !UnitArray::is_class_type(int16_t(type))) return 0;
        std::unique_ptr<Unit> u(UnitArray::create_unit_by_type(int16_t(type)));
        if (!u || !u->read_file(f)) return 0;
        if (u->unit_number != n || u->type != type) return 0;
        u->kind = type == Unit::type_chef ? Unit::kind_chef : Unit::kind_none;
        // The restaurant is the floor's.
        const Floor* floor = floor_array.get(u->floor_id);
        const Firm* firm = floor ? floor->get_firm() : nullptr;
        u->firm_occupier = firm ? firm->id : 0;
        unit_array.add(std::move(u));
        return 1;
    });
}

}  // namespace save_sections
