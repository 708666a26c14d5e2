// The models of the kit's buildings under MODEL\EXTERIOR\: each restaurant
// kind's building (its walls and sign in colours of its own), the house,
// and the halls of the place buildings under DECOR\ (named after their
// place records).
#include "KitBuildings.h"

#include <string>

#include "Kit.h"
#include "writers/BuildingModels.h"

namespace kit {

namespace {

struct KindLook {
    const char* kind;
    const char* prefix;  // of the codes and model names
    writers::BuildingColours colours;
};

// Wall, trim, roof, sign and lettering of each kind.
const KindLook kind_looks[] = {
    {"STEAK_HOUSE", "ST", {0xFFC8A07Au, 0xFF5A3A24u, 0xFF6A2A20u, 0xFF8E1C1Cu, 0xFFF2E6C8u}},
    {"FRENCH", "FR", {0xFFE6DCC4u, 0xFF3E4A6Au, 0xFF4A5A78u, 0xFF24408Cu, 0xFFF6F2E8u}},
    {"MUSIC", "MU", {0xFFB8A8C8u, 0xFF3A2E4Au, 0xFF4A3A5Au, 0xFF6A248Cu, 0xFFF8E070u}},
    {"SEAFOOD", "SF", {0xFFD8E4E8u, 0xFF2E5A6Au, 0xFF3A6A7Au, 0xFF1C6A8Eu, 0xFFF6F6F0u}},
    {"ITALIAN", "IT", {0xFFE8C890u, 0xFF6A4A2Au, 0xFF9A4A2Au, 0xFF2A7A3Au, 0xFFF6F2E0u}},
    {"AI1", "A1", {0xFFD0B8A0u, 0xFF4A3A30u, 0xFF5A5A60u, 0xFFC87A1Cu, 0xFF2A2018u}},
    {"AI2", "A2", {0xFFB0B8C0u, 0xFF3A4048u, 0xFF505860u, 0xFF1C7A6Au, 0xFFF0F0E0u}},
};

const writers::BuildingColours house_look{0xFFE0D0B0u, 0xFF6A5040u, 0xFF9A3A2Au, 0, 0};

// The town's houses: their model names, storeys and looks.
struct HouseLook {
    const char* model;
    int storeys;
    writers::BuildingColours colours;
};
const HouseLook house_looks[] = {
    {"TOWNHOUSE_A", 2, {0xFFE8D8B8u, 0xFF6A5040u, 0xFF9A3A2Au, 0, 0}},
    {"TOWNHOUSE_B", 3, {0xFFC8D0D8u, 0xFF44505Au, 0xFF4E5660u, 0, 0}},
    {"TOWNHOUSE_C", 2, {0xFFD8B8A0u, 0xFF5A4030u, 0xFF6A4A38u, 0, 0}},
};

// A front's direction as the decoration's turn: the model's front faces y - 1.
constexpr float face_north = 0, face_south = 3.14159265f, face_east = 1.57079633f, face_west = -1.57079633f;

// Halls of the place records (RESOURCE\PLACE.DBF) with their footprints.
struct Hall {
    const char* name;
    int width, depth;
    writers::BuildingColours colours;
};
const Hall halls[] = {
    {"INTRO_HALL", 6, 4, {0xFFE2D6BEu, 0xFF50443Au, 0xFF58585Cu, 0xFF8E1C3Au, 0xFFF6F0DCu}},
    {"ARENA", 8, 8, {0xFFC8CCD0u, 0xFF40464Cu, 0xFF4C5258u, 0xFF1C4A8Eu, 0xFFF6F6F0u}},
    {"ENDING_HALL", 6, 4, {0xFFDCCCB0u, 0xFF4A3E30u, 0xFF5E4E40u, 0xFF8E6A1Cu, 0xFF20180Cu}},
    {"CONTEST_HALL", 8, 6, {0xFFE8E0D0u, 0xFF3A3A46u, 0xFF4A4A58u, 0xFFB0281Cu, 0xFFF8F0D8u}},
};

// One-storey kinds: the whole outside is one roof part, placed on the
// storey above the ground one and reaching down to the ground, so that it
// goes while the player looks inside. The two-storey AI kind: the ground
// storey as a first-floor part (also placed a storey up), then the upper
// storey with the roof.
// The footprints of the built restaurant types "3x2", "3x3" and "4x3" (the
// name's depth is the footprint's less one).
struct Footprint {
    int width, depth;
};
const Footprint built_footprints[] = {{3, 3}, {3, 4}, {4, 4}};

bool two_storeys(const KindLook& k) {
    return std::string(k.kind) == "AI2";
}

std::vector<BuildingUpgrade> make_rows() {
    std::vector<BuildingUpgrade> rows;
    for (const KindLook& k : kind_looks) {
        const std::string p = k.prefix;
        if (two_storeys(k)) {
            rows.push_back({p + "_LOW22", "KB_LOW_" + p, "Restaurant building", k.kind, "ff", "2", "2",
                            "The building that comes with the site."});
            rows.push_back(
                {p + "_TOP22", "KB_TOP_" + p, "Upper storey and roof", k.kind, "rf", "2", "2", ""});
        } else {
            rows.push_back({p + "_BLDG22", "KB_REST_" + p, "Restaurant building", k.kind, "rf", "2", "2",
                            "The building that comes with the site."});
        }
    }
    rows.push_back({"HOUSE11", "KB_HOUSE11", "House", "FORSALE", "gf", "1", "1", ""});
    // The buildings that the player builds on the sites for sale, after the
    // rest so that the older records keep their numbers.
    for (const KindLook& k : kind_looks) {
        if (std::string(k.prefix).rfind("A", 0) == 0) continue;
        for (const Footprint& f : built_footprints) {
            const std::string size = std::to_string(f.width) + std::to_string(f.depth);
            rows.push_back({std::string(k.prefix) + "_BLDG" + size, "KB_REST_" + std::string(k.prefix) + size,
                            "Restaurant building", k.kind, "rf", std::to_string(f.width),
                            std::to_string(f.depth), "The building that comes with the site."});
        }
    }
    rows.push_back({"HOUSE33", "KB_HOUSE33", "House", "FORSALE", "gf", "3", "3", ""});
    return rows;
}

void write_data(const std::string& out) {
    const std::string upgrades = out + "/MODEL/EXTERIOR/UPGRADE", decor = out + "/MODEL/EXTERIOR/DECOR";
    make_dirs(upgrades);
    make_dirs(decor);
    auto put = [](const std::string& path, const std::vector<uint8_t>& b) {
        write_bytes(path, b.data(), b.size());
    };
    const writers::RestaurantParts whole{1, -160, true, true}, low{1, -160, true, false},
        top{1, -160, false, true};
    for (const KindLook& k : kind_looks) {
        const std::string p = k.prefix;
        if (two_storeys(k)) {
            put(upgrades + "/KB_LOW_" + p + ".SMO", writers::restaurant_smo(2, 2, low, k.colours));
            put(upgrades + "/KB_TOP_" + p + ".SMO", writers::restaurant_smo(2, 2, top, k.colours));
        } else {
            put(upgrades + "/KB_REST_" + p + ".SMO", writers::restaurant_smo(2, 2, whole, k.colours));
        }
    }
    put(upgrades + "/KB_HOUSE11.SMO", writers::house_smo(1, 1, 2, house_look));
    for (const KindLook& k : kind_looks) {
        if (std::string(k.prefix).rfind("A", 0) == 0) continue;
        for (const Footprint& f : built_footprints)
            put(upgrades + "/KB_REST_" + k.prefix + std::to_string(f.width) + std::to_string(f.depth) +
                    ".SMO",
                writers::restaurant_smo(f.width, f.depth, whole, k.colours));
    }
    put(upgrades + "/KB_HOUSE33.SMO", writers::house_smo(3, 3, 2, house_look));
    for (const Hall& h : halls)
        put(decor + "/" + h.name + ".SMO", writers::hall_smo(h.width, h.depth, h.colours));
    for (const HouseLook& h : house_looks)
        put(decor + "/" + h.model + ".SMO", writers::house_smo(1, 1, h.storeys, h.colours));
}

Registration reg("building models", 155, write_data, nullptr);

}  // namespace

// Along both sides of the cross roads near the crossing (cells 14 and 15),
// clear of the sites and plots: rows facing the roads.
const std::vector<TownHouse>& town_houses() {
    static const std::vector<TownHouse> houses = {
        {"TOWNHOUSE_A", 10, 13, face_south}, {"TOWNHOUSE_B", 11, 13, face_south},
        {"TOWNHOUSE_C", 12, 13, face_south}, {"TOWNHOUSE_A", 16, 13, face_south},
        {"TOWNHOUSE_C", 17, 13, face_south}, {"TOWNHOUSE_B", 18, 16, face_north},
        {"TOWNHOUSE_A", 19, 16, face_north}, {"TOWNHOUSE_C", 11, 16, face_north},
        {"TOWNHOUSE_B", 13, 10, face_east},  {"TOWNHOUSE_A", 16, 9, face_west},
        {"TOWNHOUSE_C", 13, 19, face_east},  {"TOWNHOUSE_B", 16, 19, face_west},
    };
    return houses;
}

const std::vector<BuildingUpgrade>& building_upgrades() {
    static const std::vector<BuildingUpgrade> rows = make_rows();
    return rows;
}

}  // namespace kit
