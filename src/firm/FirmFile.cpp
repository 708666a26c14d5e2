#include "firm/FirmFile.h"

#include <strings.h>

#include <charconv>
#include <string_view>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "firm/FirmFileArray.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"

namespace {

using Fields = std::vector<std::string_view>;

// The text line by line, without the line ends ("\n" or "\r\n").
class Lines {
  public:
    Lines(const char* text, size_t size) : rest(text, text ? size : 0) {}
    // The next line; `too_long` when it has more than max_line characters.
    bool next(std::string_view& line, bool& too_long) {
        if (rest.empty()) return false;
        const size_t end = rest.find('\n');
        line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        too_long = line.size() > size_t(FirmFile::max_line);
        return true;
    }

  private:
    std::string_view rest;
};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

size_t skip_blanks(std::string_view line, size_t i) {
    while (i < line.size() && is_blank(line[i])) ++i;
    return i;
}

// The fields of a line; a comma with nothing before it (",," or a comma at
// either end) gives an empty field.
Fields split(std::string_view line) {
    Fields out;
    size_t i = skip_blanks(line, 0);
    while (i < line.size()) {
        const size_t start = i;
        while (i < line.size() && !is_blank(line[i]) && line[i] != ',') ++i;
        out.push_back(line.substr(start, i - start));
        i = skip_blanks(line, i);
        if (i < line.size() && line[i] == ',') {
            i = skip_blanks(line, i + 1);
            if (i == line.size()) out.push_back({});
        }
    }
    return out;
}

// Blank lines and ";" comments hold no record.
bool is_record(std::string_view line) {
    const size_t i = skip_blanks(line, 0);
    return i < line.size() && line[i] != ';';
}

bool is_word(std::string_view field, const char* word) {
    const size_t n = std::char_traits<char>::length(word);
    return field.size() == n && strncasecmp(field.data(), word, n) == 0;
}

// A whole field as a number within [low, high].
bool number(std::string_view field, int low, int high, int16_t& out) {
    int value = 0;
    const char* end = field.data() + field.size();
    const char* from = field.data();
    if (from != end && *from == '+') ++from;  // from_chars takes "-" only
    const auto [at, ec] = std::from_chars(from, end, value);
    if (ec != std::errc() || at != end || from == end || value < low || value > high) return false;
    out = int16_t(value);
    return true;
}

// Cells are never negative; the floor refuses what lies beyond its grid.
bool cell(std::string_view field, int16_t& out) {
    return number(field, 0, INT16_MAX, out);
}

// The record of a code, 0 for an unknown one (or none to ask).
int resolve(int (*lookup)(const char*), std::string_view code) {
    return lookup ? lookup(std::string(code).c_str()) : 0;
}

}  // namespace

FirmFileCodes FirmFileCodes::tables() {
    return {[](const char* code) { return room_res.find_room(code); },
            [](const char* code) { return item_res.find_item(code); }};
}

void FirmFile::clear() {
    size_x = size_y = storeys = 0;
    rooms.clear();
    items.clear();
    starts.clear();
    skipped = 0;
    fault = nullptr;
}

namespace {

// "FRM 1", then a SIZE record before any other; the footprint and storeys
// into the file. Lines stays after the SIZE line.
bool read_header(Lines& lines, FirmFile& file) {
    std::string_view line;
    bool too_long = false;
    const Fields magic = lines.next(line, too_long) && !too_long ? split(line) : Fields{};
    if (magic.size() != 2 || !is_word(magic[0], "FRM") || magic[1] != "1") {
        file.fault = "its first line is not \"FRM 1\"";
        return false;
    }
    file.fault = "its SIZE line is missing or bad";
    while (lines.next(line, too_long)) {
        if (!too_long && !is_record(line)) continue;
        const Fields f = too_long ? Fields{} : split(line);
        if (f.size() != 4 || !is_word(f[0], "SIZE") ||
            !number(f[1], 1, FirmFile::max_footprint, file.size_x) ||
            !number(f[2], 1, FirmFile::max_footprint, file.size_y) ||
            !number(f[3], 1, FirmFile::max_storeys, file.storeys))
            return false;
        file.fault = nullptr;
        return true;
    }
    return false;
}

// One ROOM, ITEM or START record into the file; false for anything else
// or a field that does not read.
bool read_record(const Fields& f, int storey_limit, const FirmFileCodes& codes, FirmFile& file) {
    for (std::string_view field : f)
        if (field.empty()) return false;
    if (f.size() == 7 && is_word(f[0], "ROOM")) {
        FirmFileRoom r{};
        if (!number(f[1], 1, storey_limit, r.storey) || !cell(f[3], r.x1) || !cell(f[4], r.y1) ||
            !cell(f[5], r.x2) || !cell(f[6], r.y2))
            return false;
        r.room_type = int16_t(resolve(codes.room, f[2]));
        if (r.room_type <= 0) return false;
        file.rooms.push_back(r);
        return true;
    }
    if (f.size() == 6 && is_word(f[0], "ITEM")) {
        FirmFileItem it{};
        if (!number(f[1], 1, storey_limit, it.storey) || !number(f[3], 0, 6, it.facing) || it.facing % 2 ||
            !cell(f[4], it.x) || !cell(f[5], it.y))
            return false;
        it.item = int16_t(resolve(codes.item, f[2]));
        if (it.item <= 0) return false;
        file.items.push_back(it);
        return true;
    }
    if (f.size() == 5 && is_word(f[0], "START")) {
        FirmFileStart s{};
        if (!number(f[1], 1, FirmFile::max_unit_type, s.unit_type) ||
            !number(f[2], 1, storey_limit, s.storey) || !cell(f[3], s.x) || !cell(f[4], s.y))
            return false;
        file.starts.push_back(s);
        return true;
    }
    return false;
}

}  // namespace

bool FirmFile::parse_header(const char* text, size_t size) {
    clear();
    Lines lines(text, size);
    if (read_header(lines, *this)) return true;
    size_x = size_y = storeys = 0;
    return false;
}

bool FirmFile::parse(const char* text, size_t size, int storey_limit, const FirmFileCodes& codes) {
    clear();
    Lines lines(text, size);
    if (!read_header(lines, *this)) {
        const char* why = fault;
        clear();
        fault = why;
        return false;
    }
    std::string_view line;
    bool too_long = false;
    while (lines.next(line, too_long))
        if (too_long || (is_record(line) && !read_record(split(line), storey_limit, codes, *this))) ++skipped;
    return true;
}

bool FirmFile::load(int n, int storey_limit, const FirmFileCodes& codes) {
    clear();
    const FirmFileEntry* entry = firm_file_array.get(n);
    if (!entry) return false;
    path = entry->path;
    if (!Misc::file_exists(entry->path)) {
        err.msg("The restaurant template %s cannot be read; the restaurant is not furnished from it.",
                path.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes = File::read_whole(entry->path);
    if (!parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), storey_limit, codes)) {
        err.msg("The restaurant template %s is not used: %s.", path.c_str(), fault);
        return false;
    }
    return true;
}

void FirmFile::report_skipped(int refused) const {
    const int count = skipped + refused;
    if (count <= 0) return;
    err.msg(
        "The restaurant template %s: %d lines were left out (unknown codes, bad numbers, storeys the "
        "restaurant lacks, cells the floor refuses or lines over 260 characters).",
        path.c_str(), count);
}
