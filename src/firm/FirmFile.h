// A restaurant template (FIRM\*.FRM) read into plain lines: the footprint it
// is made for, its rooms, its items and the start spots of unit types. The
// text has one record a line, fields apart by blanks or commas; blank lines
// and lines starting with ";" say nothing:
//   FRM 1
//   SIZE <x> <y> <storeys>
//   ROOM <storey> <room code> <x1> <y1> <x2> <y2>
//   ITEM <storey> <item code> <facing 0|2|4|6> <x> <y>
//   START <unit type> <storey> <x> <y>
// Codes are resolved to records while reading; a line with an unknown code,
// a number that does not read, a storey the restaurant lacks or more than
// `max_line` characters is left out and counted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FirmFileRoom {
    int16_t storey, room_type, x1, y1, x2, y2;
};

struct FirmFileItem {
    int16_t storey, item, facing, x, y;
};

struct FirmFileStart {
    int16_t unit_type, storey, x, y;
};

// How codes become record numbers (0 for an unknown code).
struct FirmFileCodes {
    int (*room)(const char* code);
    int (*item)(const char* code);
    // The room and item tables of the game.
    static FirmFileCodes tables();
};

class FirmFile {
  public:
    static constexpr int max_line = 260;
    static constexpr int max_unit_type = 13;
    // Footprints and storeys a SIZE line may give.
    static constexpr int max_footprint = 9, max_storeys = 9;

    // Reads the text. False, with nothing read, when it is no template: its
    // first line is not "FRM 1" or its first record is not a good SIZE line.
    // Lines for storeys above `storey_limit` are left out.
    bool parse(const char* text, size_t size, int storey_limit, const FirmFileCodes& codes);
    // Only the first line and the SIZE record: whether it is a template.
    bool parse_header(const char* text, size_t size);
    // Reads template n of `firm_file_array` through the game's path
    // resolver; false (and a warning) when it is missing, unreadable or no
    // template.
    bool load(int n, int storey_limit, const FirmFileCodes& codes = FirmFileCodes::tables());
    // One warning naming the file when lines were left out, with the ones
    // the caller could not place added to the count.
    void report_skipped(int refused = 0) const;

    std::string path;  // the file read, for the warnings
    int16_t size_x = 0, size_y = 0, storeys = 0;
    std::vector<FirmFileRoom> rooms;
    std::vector<FirmFileItem> items;
    std::vector<FirmFileStart> starts;
    int skipped = 0;  // lines left out
    // Why the text is no template (for the warnings); null when it is one.
    const char* fault = nullptr;

  private:
    void clear();
};
