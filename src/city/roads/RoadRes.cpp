#include "city/roads/RoadRes.h"

#include <algorithm>
#include <cmath>

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"

RoadRes road_res;

namespace {

constexpr float degree = 0.017453292f;
constexpr float pi = 3.1415927f;

float wrap_heading(float h) {
    while (h >= 360.0f) h -= 360.0f;
    while (h < 0.0f) h += 360.0f;
    return h;
}

}  // namespace

float RoadSegment::fraction(float d) const {
    return std::clamp(d, 0.0f, length) / length;
}

void RoadSegment::compute_ends() {
    ends[0] = {x_at(0), y_at(0), heading_at(0)};
    ends[1] = {x_at(length), y_at(length), heading_at(length)};
}

RoadLine::RoadLine(float x1, float y1, float x2, float y2, uint8_t flag)
    : RoadSegment(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), flag),
      start_x(x1),
      start_y(y1),
      delta_x(x2 - x1),
      delta_y(y2 - y1),
      heading(wrap_heading(std::atan2(x2 - x1, y1 - y2) / degree)) {}

RoadArc::RoadArc(float cx, float cy, float radius, float start_angle, float end_angle, uint8_t flag)
    : RoadSegment(std::fabs(end_angle - start_angle) / 360.0f * 2.0f * pi * radius, flag),
      centre_x(cx),
      centre_y(cy),
      radius(radius),
      start_angle(start_angle),
      sweep(end_angle - start_angle) {}

float RoadArc::x_at(float d) const {
    return centre_x + radius * std::sin(angle_at(d) * degree);
}

float RoadArc::y_at(float d) const {
    return centre_y - radius * std::cos(angle_at(d) * degree);
}

float RoadArc::heading_at(float d) const {
    return wrap_heading(sweep > 0 ? angle_at(d) + 90.0f : angle_at(d) - 90.0f);
}

RoadPiece::RoadPiece(int32_t code, RoadSegment* const* list) : code(code) {
    for (; *list; ++list) {
        if (segment_count == INT8_MAX)
            err.run("Road piece 0x%X has more than %d segments.", unsigned(code), INT8_MAX);
        if (segment_count + 1 > capacity) {
            capacity += 8;
            segments =
                static_cast<RoadSegment**>(mem_resize(segments, uint32_t(capacity) * sizeof(RoadSegment*)));
        }
        segments[segment_count] = *list;
        (*list)->segment_number = int8_t(segment_count + 1);
        (*list)->compute_ends();
        ++segment_count;
    }
    if (capacity > segment_count && segment_count > 0) {
        capacity = segment_count;
        segments =
            static_cast<RoadSegment**>(mem_resize(segments, uint32_t(capacity) * sizeof(RoadSegment*)));
    }
}

RoadPiece::~RoadPiece() {
    for (int i = 0; i < segment_count; ++i) delete segments[i];
    if (segments) mem_del(segments);
}

int RoadPiece::connected_sides(int32_t code) {
    return (code | code >> 12 | code >> 16 | code >> 20) & 0xF;
}

namespace {

int bit(int sides, int side) {
    return (sides & side) ? 1 : 0;
}

int count_sides(int sides) {
    return bit(sides, 1) + bit(sides, 2) + bit(sides, 4) + bit(sides, 8);
}

// N + S - E - W.
int axis_balance(int sides) {
    return bit(sides, 1) + bit(sides, 4) - bit(sides, 2) - bit(sides, 8);
}

}  // namespace

bool RoadPiece::is_straight(int32_t code) {
    const int b = axis_balance(connected_sides(code));
    return b == 2 || b == -2;
}

bool RoadPiece::is_bend(int32_t code) {
    const int s = connected_sides(code);
    return count_sides(s) == 2 && axis_balance(s) == 0;
}

bool RoadPiece::is_tee(int32_t code) {
    return count_sides(connected_sides(code)) == 3;
}

void RoadRes::Table::add(RoadPiece* const* list) {
    // Until the next sort the table is searched as it stands.
    drop_index();
    for (; *list; ++list) {
        if (count >= capacity) {
            capacity += 32;
            pieces = static_cast<RoadPiece**>(mem_resize(pieces, uint32_t(capacity) * sizeof(RoadPiece*)));
        }
        pieces[count++] = *list;
    }
}

namespace {

int compare_codes(int32_t a, int32_t b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

int compare_key_to_piece(const void* key, const void* record) {
    return compare_codes(*static_cast<const int32_t*>(key),
                         (*static_cast<RoadPiece* const*>(record))->get_code());
}

}  // namespace

void RoadRes::Table::sort() {
    std::stable_sort(pieces, pieces + count, [](const RoadPiece* a, const RoadPiece* b) {
        return compare_codes(a->get_code(), b->get_code()) < 0;
    });
    index_codes();
}

void RoadRes::Table::drop_index() {
    if (slots) mem_del(slots);
    slots = nullptr;
    slot_mask = 0;
}

void RoadRes::Table::index_codes() {
    drop_index();
    if (count == 0) return;
    uint32_t size = 16;
    while (size < uint32_t(count) * 2) size *= 2;
    slots = static_cast<Slot*>(mem_add_zeroed(size * sizeof(Slot)));
    slot_mask = size - 1;
    for (int i = 0; i < count; ++i) {
        const int32_t code = pieces[i]->get_code();
        uint32_t at = hash_code(code) & slot_mask;
        while (slots[at].position != 0 && slots[at].code != code) at = (at + 1) & slot_mask;
        // A code the table holds twice keeps the position the search finds.
        slots[at] = {code, search(code)};
    }
}

int RoadRes::Table::search(int32_t code) const {
    if (count == 0) return 0;
    return Misc::binary_search(&code, pieces, count, int(sizeof(RoadPiece*)), compare_key_to_piece);
}

void RoadRes::Table::clear() {
    for (int i = 0; i < count; ++i) {
        pieces[i]->~RoadPiece();
        mem_del(pieces[i]);
    }
    if (pieces) mem_del(pieces);
    pieces = nullptr;
    count = capacity = 0;
    drop_index();
}

void RoadRes::init() {
    deinit();
    walker_length_36 = 216.0f - 2.0f * 82.0f - 16.0f;
    walker_length_86 = 216.0f - 82.0f - 32.0f - 16.0f;
    build_road_pieces();
    car.sort();
    walker.sort();
    ++generation;
}

void RoadRes::deinit() {
    car.clear();
    walker.clear();
    ++generation;
}

void RoadRes::add_car_pieces(RoadPiece* const* pieces) {
    car.add(pieces);
    ++generation;
}

void RoadRes::add_walker_pieces(RoadPiece* const* pieces) {
    walker.add(pieces);
    ++generation;
}

// Every road was made with a code of the table: an unknown one is a fault of
// the caller, reported rather than followed as a null piece.
void RoadRes::report_missing(const char* what, int32_t code) {
    err.run("No %s for road piece 0x%X.", what, unsigned(code));
}

int32_t RoadRes::get_prev_car_code(int32_t code) const {
    if (car.count == 0) return 0;
    const int p = car.find(code);
    return p > 1 ? car.pieces[p - 2]->get_code() : car.pieces[car.count - 1]->get_code();
}

int32_t RoadRes::get_next_car_code(int32_t code) const {
    if (car.count == 0) return 0;
    const int p = car.find(code);
    return p >= 1 && p < car.count ? car.pieces[p]->get_code() : car.pieces[0]->get_code();
}

namespace {

struct TileEntry {
    int32_t code;
    RoadTile tile;
};

// Sorted by code.
constexpr TileEntry tiles[] = {
    {0x23, {384, 511, 0, 127, 1}},       {0x25, {256, 383, 0, 127, 0}},
    {0x26, {384, 511, 0, 127, 2}},       {0x27, {256, 383, 128, 255, 2}},
    {0x29, {384, 511, 0, 127, 0}},       {0x2A, {256, 383, 0, 127, 1}},
    {0x2B, {256, 383, 128, 255, 1}},     {0x2C, {384, 511, 0, 127, 3}},
    {0x2D, {256, 383, 128, 255, 0}},     {0x2E, {256, 383, 128, 255, 3}},
    {0x2F, {384, 511, 128, 255, 0}},     {0x43, {768, 1023, 0, 255, 0}},
    {0x45, {512, 767, 0, 255, 0}},       {0x46, {768, 1023, 0, 255, 1}},
    {0x47, {512, 767, 256, 511, 0}},     {0x49, {768, 1023, 0, 255, 3}},
    {0x4A, {512, 767, 0, 255, 1}},       {0x4B, {512, 767, 256, 511, 3}},
    {0x4C, {768, 1023, 0, 255, 2}},      {0x4D, {512, 767, 256, 511, 2}},
    {0x4E, {512, 767, 256, 511, 1}},     {0x4F, {768, 1023, 256, 511, 0}},
    {0x114A, {256, 511, 256, 511, 1}},   {0x2145, {256, 511, 256, 511, 2}},
    {0x414A, {256, 511, 256, 511, 3}},   {0x8145, {256, 511, 256, 511, 0}},
    {0x1012A, {128, 255, 256, 383, 1}},  {0x20125, {128, 255, 256, 383, 2}},
    {0x4012A, {128, 255, 256, 383, 3}},  {0x80125, {128, 255, 256, 383, 0}},
    {0x10012A, {0, 127, 256, 383, 1}},   {0x120010, {128, 191, 128, 191, 1}},
    {0x140010, {0, 63, 0, 63, 3}},       {0x160010, {128, 191, 64, 127, 2}},
    {0x180010, {64, 127, 0, 63, 0}},     {0x1A0010, {0, 63, 64, 127, 1}},
    {0x1C0010, {192, 255, 64, 127, 0}},  {0x1E0010, {0, 63, 128, 191, 2}},
    {0x200125, {0, 127, 256, 383, 2}},   {0x210010, {64, 127, 0, 63, 1}},
    {0x240010, {128, 191, 128, 191, 2}}, {0x250010, {0, 63, 64, 127, 2}},
    {0x280010, {0, 63, 0, 63, 0}},       {0x290010, {192, 255, 64, 127, 1}},
    {0x2C0010, {128, 191, 64, 127, 3}},  {0x2D0010, {0, 63, 128, 191, 3}},
    {0x340010, {128, 191, 0, 63, 2}},    {0x380010, {192, 255, 0, 63, 1}},
    {0x3C0010, {64, 127, 192, 255, 0}},  {0x40012A, {0, 127, 256, 383, 3}},
    {0x410010, {0, 63, 0, 63, 1}},       {0x420010, {64, 127, 0, 63, 2}},
    {0x430010, {192, 255, 64, 127, 2}},  {0x480010, {128, 191, 128, 191, 3}},
    {0x490010, {128, 191, 64, 127, 0}},  {0x4A0010, {0, 63, 64, 127, 3}},
    {0x4B0010, {0, 63, 128, 191, 0}},    {0x520010, {64, 127, 64, 127, 2}},
    {0x580010, {64, 127, 64, 127, 0}},   {0x5A0010, {0, 63, 192, 255, 0}},
    {0x610010, {192, 255, 0, 63, 2}},    {0x680010, {128, 191, 0, 63, 3}},
    {0x690010, {64, 127, 192, 255, 1}},  {0x780010, {64, 127, 128, 191, 1}},
    {0x800125, {0, 127, 256, 383, 0}},   {0x810010, {128, 191, 128, 191, 0}},
    {0x820010, {0, 63, 0, 63, 2}},       {0x830010, {128, 191, 64, 127, 1}},
    {0x840010, {64, 127, 0, 63, 3}},     {0x850010, {0, 63, 64, 127, 0}},
    {0x860010, {192, 255, 64, 127, 3}},  {0x870010, {0, 63, 128, 191, 1}},
    {0x920010, {128, 191, 0, 63, 1}},    {0x940010, {192, 255, 0, 63, 0}},
    {0x960010, {64, 127, 192, 255, 3}},  {0xA10010, {64, 127, 64, 127, 1}},
    {0xA40010, {64, 127, 64, 127, 3}},   {0xA50010, {0, 63, 192, 255, 1}},
    {0xB40010, {64, 127, 128, 191, 0}},  {0xC10010, {128, 191, 0, 63, 0}},
    {0xC20010, {192, 255, 0, 63, 3}},    {0xC30010, {64, 127, 192, 255, 2}},
    {0xD20010, {64, 127, 128, 191, 3}},  {0xE10010, {64, 127, 128, 191, 2}},
};

static_assert(sizeof tiles / sizeof tiles[0] == 84);

}  // namespace

const RoadTile* RoadRes::get_piece_tile(int32_t code) {
    const TileEntry* end = tiles + sizeof tiles / sizeof tiles[0];
    const TileEntry* t =
        std::lower_bound(tiles, end, code, [](const TileEntry& e, int32_t c) { return e.code < c; });
    return t != end && t->code == code ? &t->tile : nullptr;
}
