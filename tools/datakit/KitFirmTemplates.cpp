// The restaurant templates FIRM\*.FRM: "SandBox" + the city's table name
// for each kit city, a "VARLEN" template for each footprint of the kit's
// building table, and the two templates the kit map's dummy restaurants
// name. Each furnishes a floor of 16 x 16 cells per footprint cell in the
// building's own axes (row 0 is the front, where the door goes): a dining
// room at the front with tables (one for three), chairs, a booth and the
// reception desk, a kitchen at the back with two stations, a pick-up
// counter, a wash spot and a dish washer, a toilet room where there is
// space, and start spots for the chef and the kitchen porter in the
// kitchen and for the captain (its stand) and the receptionist by the desk. A two-storey template adds the
// food lift (its ground item, which brings the upper storey's) and a staircase on both storeys and a dining
// room upstairs; "UPSTAIRS" has the grand staircase in its dining rooms. Only codes of the kit's ROOM and
// ITEM tables are named. Also the seeds of the template reader's fuzz target.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"

namespace {

struct Template {
    std::string name;
    int width, depth, storeys;
    const char* door;
    bool grand_stairs = false;  // the 8 x 9 staircase in the dining rooms
};

// The kit's cities by their CITY table names ("Paris" finds "SandBoxPARIS",
// as the lookup ignores case), all on the maps' 2 x 2 player sites, and the
// footprints of the building table (width x depth), as KitCharacters.cpp and
// KitTables.cpp write them.
const char* const cities[] = {"PARIS", "Rome", "Los Angeles"};
const std::pair<int, int> footprints[] = {{3, 2}, {1, 1}, {2, 2}, {2, 3}, {1, 2},
                                          {2, 1}, {3, 3}, {3, 4}, {4, 4}};

class Lines {
  public:
    Lines& add(const std::string& line) {
        text += line + "\r\n";
        return *this;
    }
    template <class... Numbers>
    Lines& record(const char* keyword, int storey, const char* code, Numbers... numbers) {
        std::string line = std::string(keyword) + " " + std::to_string(storey) + " " + code;
        ((line += " " + std::to_string(numbers)), ...);
        return add(line);
    }
    std::string text;
};

// A table with a chair at each side; a table for three also has one on the
// side away from where the waiter serves.
void table_set(Lines& out, int storey, int x, int y, bool three = false) {
    out.record("ITEM", storey, "TABLE01", 0, x, y);
    out.record("ITEM", storey, "CHAIR01", 2, x - 1, y);
    out.record("ITEM", storey, "CHAIR01", 6, x + 2, y);
    if (three) out.record("ITEM", storey, "CHAIR01", 0, x, y + 2);
}

std::string layout(const Template& t) {
    const int w = 16 * t.width, h = 16 * t.depth;
    const bool upstairs = t.storeys >= 2;
    const int kitchen_rows = std::max(6, h * 3 / 8);
    const int ky = h - kitchen_rows;                      // the kitchen's front wall
    const int kx2 = std::max(7, w / 2 - 1);               // its side wall
    const int dx2 = upstairs && w >= 32 ? w - 7 : w - 1;  // the dining room's side wall
    Lines out;
    out.add("FRM 1");
    out.add("; " + t.name + ": made by the sample data kit");
    out.add("SIZE " + std::to_string(t.width) + " " + std::to_string(t.depth) + " " +
            std::to_string(t.storeys));
    out.add("");
    out.add("; storey 1: dining room at the front, kitchen at the back");
    // The dining room shares its back wall with the kitchen and the toilets,
    // where their doors are.
    out.record("ROOM", 1, "DINING", 0, 0, dx2, ky);
    out.record("ROOM", 1, "KITCHEN", 0, ky, kx2, h - 1);
    const bool toilets = dx2 - kx2 >= 8;
    if (toilets) out.record("ROOM", 1, "TOILET", kx2 + 1, ky, dx2, h - 1);
    out.record("ITEM", 1, t.door, 0, w / 2 - 1, 0);
    out.record("ITEM", 1, "DESK01", 0, w / 2 + 1, 3);
    table_set(out, 1, 4, 4, true);
    // Apart enough that no two chairs share the spot behind them.
    if (w >= 32) table_set(out, 1, 12, 4);
    out.record("ITEM", 1, "BOOTH_L", 4, dx2 - 3, 3);
    out.record("ITEM", 1, "BOOTHTAB", 0, dx2 - 3, 4);
    out.record("ITEM", 1, "BOOTH_R", 0, dx2 - 3, 5);
    out.record("ITEM", 1, "DOOR02", 0, 3, ky);
    out.record("ITEM", 1, "STOVE01", 4, 1, h - 2);
    out.record("ITEM", 1, "STOVE01", 4, 3, h - 2);
    // The porter at the sink stands clear of the chef at the second stove
    // where the kitchen is wide enough.
    const int sink_x = kx2 >= 11 ? 8 : 5;
    out.record("ITEM", 1, "SINK01", 4, sink_x, h - 2);
    out.record("ITEM", 1, "WASH01", 4, sink_x + 1, h - 2);
    // Reached from the kitchen and, through the wall, from the dining room.
    out.record("ITEM", 1, "COUNTER01", 0, 1, ky + 1);
    if (toilets) {
        out.record("ITEM", 1, "DOOR01", 0, kx2 + 3, ky);
        out.record("ITEM", 1, "TOILET01", 4, kx2 + 2, h - 2);
        out.record("ITEM", 1, "BASIN01", 4, kx2 + 4, h - 2);
    }
    if (upstairs) {
        out.record("ITEM", 1, "LIFT01", 0, kx2 - 2, ky + 1);
        // The grand staircase stands in the dining rooms, its foot at the front.
        const char* stairs = t.grand_stairs ? "STAIRS02" : "STAIRS01";
        const int sx = t.grand_stairs ? dx2 - 11 : w - 4, sy = t.grand_stairs ? 8 : ky;
        out.record("ITEM", 1, stairs, 0, sx, sy);
        out.add("");
        out.add("; storey 2: a dining room over the whole floor");
        out.record("ROOM", 2, "DINING", 0, 0, dx2, h - 1);
        out.record("ITEM", 2, stairs, 0, sx, sy);
        table_set(out, 2, 4, 4);
        table_set(out, 2, 4, 8);
    }
    out.add("");
    out.add("; the chef and the kitchen porter start in the kitchen");
    out.add("START 2 1 3 " + std::to_string(h - 4));
    out.add("START 9 1 " + std::to_string(sink_x) + " " + std::to_string(h - 4));
    out.add("; the captain's stand and the receptionist's place by the desk");
    out.add("START 5 1 " + std::to_string(w / 2 - 4) + " 6");
    out.add("START 11 1 " + std::to_string(w / 2 + 4) + " 6");
    return out.text;
}

std::vector<Template> templates() {
    std::vector<Template> list;
    for (const char* city : cities) list.push_back({std::string("SandBox") + city, 2, 2, 1, "L_door"});
    for (const auto& [w, d] : footprints)
        list.push_back({"VARLEN" + std::to_string(w) + std::to_string(d), w, d, 1, "L_door"});
    // The kit map's "Chez Armand" (French, one storey) and "La Cosa Nostra"
    // (Italian, two storeys), both on the map's "REST01", which is the
    // table's last record of that name: 2 x 2.
    list.push_back({"ARMAND", 2, 2, 1, "L_door"});
    list.push_back({"NOSTRA", 2, 2, 2, "IT_door"});
    // Two storeys joined by the grand staircase.
    list.push_back({"UPSTAIRS", 3, 2, 2, "L_door", true});
    return list;
}

void write_data(const std::string& out) {
    for (const Template& t : templates()) kit::write_bytes(out + "/FIRM/" + t.name + ".FRM", layout(t));
}

// The kit's templates, one with comma fields, and texts the reader refuses
// in part or in whole.
void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    for (const Template& t : templates()) kit::write_bytes(dir + "/" + t.name + ".frm", layout(t));
    kit::write_bytes(
        dir + "/commas.frm",
        "FRM,1\nSIZE, 2, 2, 2\nROOM 1, KITCHEN, 0, 0, 9, 9\nITEM 2,STOVE01,6,4,4\nSTART 9,1,2,2\n");
    kit::write_bytes(dir + "/skipped.frm",
                     "FRM 1\nSIZE 1 1 1\nROOM 3 KITCHEN 0 0 5 5\nITEM 1 NOSUCH 0 1 1\nITEM 1 STOVE01 3 1 1\n"
                     "START 14 1 1 1\nROOM 1 KITCHEN 0 -1 5 5\nROOM 1 KITCHEN,,0 0 5 5\n; " +
                         std::string(300, 'x') + "\nSIZE 1 1 1\n");
    kit::write_bytes(dir + "/bad_magic.frm", "FRM 2\nSIZE 3 2 1\n");
    kit::write_bytes(dir + "/bad_size.frm", "FRM 1\n\n; no size first\nROOM 1 KITCHEN 0 0 5 5\nSIZE 3 2 1\n");
}

kit::Registration reg("FirmFileFuzz", 540, write_data, write_seeds);

}  // namespace
