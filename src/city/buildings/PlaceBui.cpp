#include "city/buildings/PlaceBui.h"

#include "city/SavedValues.h"
#include "city/buildings/BuildingTextureName.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "platform/system/ByteOrder.h"

namespace {

constexpr int window_delay_range = 15;

PlaceRecord* place_record(int16_t type) {
    return type >= 1 && type <= place_res.count() ? place_res.get(type) : nullptr;
}

// A window of a building's model: a named building texture drawn in the
// first pass.
bool is_lit_window(const Material& m) {
    const Texture* t = m.textures[0];
    return t && m.pass == 1 && t->name[0] && is_building_texture_name(t->name);
}

}  // namespace

PlaceBui::~PlaceBui() {
    if (owns_place) delete_place();
    free_delays();
}

void PlaceBui::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type) {
    place_type = type;
    BuildingBase::init(city, x, y, facing);
}

int8_t PlaceBui::get_size_x() const {
    const PlaceRecord* p = place_record(place_type);
    return p ? facing_size_x(rotation, p->size_x, p->size_y) : 0;
}

int8_t PlaceBui::get_size_y() const {
    const PlaceRecord* p = place_record(place_type);
    return p ? facing_size_y(rotation, p->size_x, p->size_y) : 0;
}

Place* PlaceBui::get_place() const {
    Floor* f = floor_array.get(place_id);
    return f ? f->as_place() : nullptr;
}

Place* PlaceBui::create_place(int16_t width, int16_t height) {
    if (Place* p = get_place()) return p;
    place_id = floor_array.create_place(id, width, height);
    owns_place = 1;
    Place* p = get_place();
    p->place_record = place_type;
    return p;
}

void PlaceBui::set_place(int16_t floor_id) {
    place_id = floor_id;
    owns_place = 0;
}

void PlaceBui::delete_place() {
    Place* p = get_place();
    place_id = 0;
    owns_place = 0;
    if (!p) return;
    p->free_script();
    p->clear();
    for (int n = p->get_sub_place_count(); n >= 1; --n)
        if (Place* sub = p->get_sub_place(n)) {
            sub->free_script();
            sub->clear();
            floor_array.delete_floor(sub->id);
        }
    floor_array.delete_floor(p->id);
}

void PlaceBui::free_delays() {
    if (window_delays) mem.del(window_delays, "PlaceBui", __LINE__);
    window_delays = nullptr;
    delay_count = 0;
}

int16_t PlaceBui::count_windows() {
    if (delay_count != 0) return delay_count;
    PlaceRecord* record = place_record(place_type);
    ActorDef* model = record ? record->get_model() : nullptr;
    Plane* mesh = model && model->is_loaded() ? model->get_main_mesh() : nullptr;
    int windows = 0;
    for (int i = 0; mesh && i < mesh->get_material_count(); ++i)
        if (is_lit_window(*mesh->get_material(i))) ++windows;
    if (windows == 0) {
        delay_count = -1;
        return delay_count;
    }
    delay_count = int16_t(windows);
    window_delays = static_cast<int16_t*>(mem.add(uint32_t(windows * sizeof(int16_t)), "PlaceBui", __LINE__));
    const int16_t delay = int16_t(misc.random(window_delay_range));
    for (int i = 0; i < windows; ++i) window_delays[i] = delay;
    return delay_count;
}

int16_t PlaceBui::get_window_delay(int n) const {
    return window_delays && n >= 1 && n <= delay_count ? window_delays[n - 1] : -1;
}

void PlaceBui::pack(uint8_t* out) const {
    le::put_u16(out + type_at, uint16_t(place_type));
    le::put_u16(out + place_at, uint16_t(place_id));
    le::put_u32(out + actor_at, 0);
    out[access_at] = access_type;
    le::put_u32(out + delays_slot_at, window_delays ? 1 : 0);
    le::put_u16(out + delay_count_at, uint16_t(delay_count));
}

int PlaceBui::save_to(File& file) {
    uint8_t b[block_size];
    pack(b);
    if (!save_base(file) || !file.write(b, block_size)) return 0;
    return window_delays ? saved_values::write_shorts(file, window_delays, delay_count) : 1;
}

int PlaceBui::load_from(File& file) {
    uint8_t b[block_size];
    if (!load_base(file) || !file.read_strict(b, block_size)) return 0;
    int16_t* delays = nullptr;
    const int16_t count = le::get_i16(b + delay_count_at);
    if (le::get_u32(b + delays_slot_at) && !(delays = saved_values::read_shorts(file, count, "PlaceBui")))
        return 0;
    free_delays();
    place_type = le::get_i16(b + type_at);
    place_id = le::get_i16(b + place_at);
    owns_place = place_id != 0;
    actor_id = 0;
    access_type = b[access_at];
    window_delays = delays;
    // Without stored delays they are counted again from the model, unless
    // it was known to have no lit windows.
    delay_count = delays ? count : count == -1 ? int16_t(-1) : int16_t(0);
    return 1;
}
