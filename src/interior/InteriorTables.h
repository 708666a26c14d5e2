// The item and place tables. The item table reads its classes ("ITEMCLAS"),
// its types ("ITEMTYPE") and its items ("ITEM"); the place table
// RESOURCE\PLACE.DBF. Each item and place record's 3D model loads on first
// use, and the per-frame steps release those unused for a while.
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/TickStep.h"
#include "game/tables/CachedModel.h"
#include "game/tables/ResTable.h"

class ActorDef;
class ModelLoader;

// One record of "ITEM". The class and type come first: the animations read
// them as the record's first two 16-bit values.
struct ItemInfo {
    // Actors showing the record itself (previews) carry this owner kind.
    static constexpr uint8_t actor_kind = 5;

    int16_t item_class;  // "ITEMCLAS" record, 0 for none
    int16_t item_type;   // "ITEMTYPE" record, 0 for none
    int16_t number;
    char code[21];  // the item's name for finds and its model name
    char name[65];
    uint8_t restaurant_kind;  // 255 for any
    int16_t rating[3];        // percent: decoration, comfort, music
    float price;              // also the item's value
    uint8_t upkeep;           // percent
    int16_t size_x, size_y;   // footprint in cells at facing 0
    int16_t top_height;       // of the top surface, floor units
    int16_t mount_height;     // of ceiling and wall items
    int16_t use_point_count;  // 0 to 4
    int16_t use_spots[4][2];  // side k + 1's spot corner in the item's axes; (0, 0) none
    char particle_script[21];
    uint8_t particle_alpha;
    float particle_anchor[3];
    float light_range;  // 0: no light
    float light_offset[3];
    uint8_t light_colour[3];
    int16_t shadow;  // shadow_res record, 0 none
    int16_t shadow_offset[2];
    char sound_name[13];
    char description[129];  // empty when none
    CachedModel<ActorDef> cache;
    uint8_t error_logged;  // its model could not be loaded

    // The model, loaded on first use; null when it cannot be loaded. Both
    // stamp the use.
    ActorDef* get_model();
    void touch();
    // Facings 0 and 4 keep the stored width and depth, the others swap them.
    int16_t get_size_x(int facing) const { return facing % 4 == 0 ? size_x : size_y; }
    int16_t get_size_y(int facing) const { return facing % 4 == 0 ? size_y : size_x; }
    // The lowest and highest vertex z of the model's main mesh; 0, 0 without.
    void get_z_range(float* low, float* high);
    // The type's placement codes hold the room kind or "ANY", and the item's
    // kind is any, the given one, or the given one is any (255).
    bool fits(int room_kind, int restaurant_kind) const;
};

static_assert(offsetof(ItemInfo, item_class) == 0 && offsetof(ItemInfo, item_type) == 2);

// One record of "ITEMTYPE".
struct ItemTypeInfo {
    enum Flag : uint8_t {
        has_use_spots = 0x01,
        can_be_carried = 0x02,
        price_includes_top = 0x04,  // its price includes the 'O' items on it
        has_detail_panel = 0x08,
        in_interior_bar = 0x40,
    };
    static constexpr int placement_count = 5;

    int16_t number;
    int16_t item_class;  // "ITEMCLAS" record, 0 for none
    char name[33];
    char description[65];
    char placement;  // 'C' ceiling, 'G' ground, 'O' on another item, 'W' wall; else not placeable
    uint8_t flags;   // seven Y/N columns as bits 0x01 to 0x40
    int16_t placement_codes[placement_count];  // -1 any, -2 floor, -3 ground, a room type; 0 none
    uint8_t wall_snap;
    bool unknown_code;  // the row names a class or room no table has; that code reads as none
};

// One record of "ITEMCLAS".
struct ItemClassInfo {
    int16_t number;
    char code[21];
    char name[33];
};

class ItemRes : public ResTableOf<ItemInfo>, public TickStep {
  public:
    static constexpr int class_chars = 52;    // CODE C(20), NAME C(32)
    static constexpr int type_chars = 165;    // CLASS C(20), NAME C(32), DESCR C(64), PLACE C(1),
                                              // FLAG1..7 C(1), PLACE1..5 C(8), SNAP C(1)
    static constexpr int record_chars = 445;  // up to DESCR C(128) at 317
    static constexpr int records_per_tick = 50;
    static constexpr uint32_t hold_time = 30000;
    static constexpr const char* model_folder = "MODEL\\INTERIOR\\ITEM\\";
    static constexpr const char* error_log = "ItemErrs.txt";

    constexpr ItemRes() : ResTableOf("item_res"), types("item_res types"), classes("item_res classes") {}

    // The release step over the next records.
    void process();

    int32_t get_count() const { return count(); }
    // 1-based, fatal outside the table.
    ItemInfo* get_item(int32_t n) const { return get(n); }
    // The first item whose code equals the name, case ignored; 0 when none.
    int find_item(const char* name) const;
    // The first item of the type whose code equals the name, case ignored;
    // 0 when none. The last two arguments are not used.
    int find_item_by_type_and_name(int type, const char* name, int = 0, int = 0) const;
    // One of the last ten items of the type, picked by `misc`; 0 when none.
    // The last two arguments are not used.
    int pick_item_of_type(int type, const void* = nullptr, const void* = nullptr) const;

    int32_t get_item_type_count() const { return types.count(); }
    ItemTypeInfo* get_item_type(int32_t n) const { return types.get(n); }
    // The type of item n; null when the item has none.
    ItemTypeInfo* get_type_of_item(int32_t n) const;
    ItemTypeInfo* get_item_type_record(int32_t n) const { return get_type_of_item(n); }
    ItemTypeInfo* get_item_class(int32_t n) const { return get_type_of_item(n); }
    // The first item type of the name, case ignored; 0 when none.
    int find_item_type(const char* name) const;

    int32_t get_class_count() const { return classes.count(); }
    ItemClassInfo* get_class(int32_t n) const { return classes.get(n); }
    // The first class of the code, case ignored; 0 when none.
    int find_class(const char* code) const;

    // Null restores the game's own loader.
    void set_loader(ModelLoader* l);
    ModelLoader& get_loader() const;

    // Row conversions; types and items look their classes, types, rooms,
    // restaurant kinds and shadows up.
    static void read_class(const TableRow& row, ItemClassInfo& out, int32_t n);
    // A row naming an unknown class or room gets number 0.
    static void read_type(const TableRow& row, ItemTypeInfo& out, int32_t n);
    static void read_item(const TableRow& row, ItemInfo& out, int32_t n);

  protected:
    void load() override;
    void release(ItemInfo& item) override;
    void free_records() override;

  private:
    ResRecords<ItemTypeInfo> types;
    ResRecords<ItemClassInfo> classes;
    ReleaseCursor cursor;
    ModelLoader* loader = nullptr;
};

// One record of "RESOURCE\PLACE.DBF".
struct PlaceRecord {
    // Actors showing the record itself carry this owner kind.
    static constexpr uint8_t actor_kind = 15;

    int16_t number;
    char name[33];  // also its model's name
    int8_t size_x;  // footprint, in cells
    int8_t size_y;
    CachedModel<ActorDef> cache;  // the actors stamp cache.last_use themselves
    uint8_t error_logged;

    // The model, loaded on first use; null when it cannot be loaded.
    ActorDef* get_model();
};

class PlaceRes : public ResTableOf<PlaceRecord>, public TickStep {
  public:
    static constexpr const char* file_name = "RESOURCE\\PLACE.DBF";
    static constexpr int record_chars = 36;  // NAME C(32), SIZEX N(2), SIZEY N(2)
    static constexpr int records_per_tick = 5;
    static constexpr uint32_t hold_time = 30000;
    static constexpr const char* model_folder = "MODEL\\EXTERIOR\\DECOR\\";

    constexpr PlaceRes() : ResTableOf("place_res") {}

    void process();

    ActorDef* get_model(int32_t n) const { return get(n)->get_model(); }
    // The last place whose name equals the name, case ignored; 0 when none.
    int find_place(const char* name) const;

    static void read_record(const TableRow& row, PlaceRecord& out, int32_t n);

  protected:
    // Places smaller than a cell are left out, with one warning.
    void load() override;
    void release(PlaceRecord& place) override;

  private:
    ReleaseCursor cursor;
};

extern ItemRes item_res;
extern PlaceRes place_res;
