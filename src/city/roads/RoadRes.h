// The road pieces: for each of the 84 piece codes the lanes cars drive on and
// the paths walkers take, as lines and quarter arcs in the piece's own frame
// (origin at the north-west corner of its footprint, x east, y south, 256
// units a cell, headings clockwise from north). `road_res` holds both tables
// sorted by code.
#pragma once
#include <cstdint>

class RoadLine;
class RoadArc;

// Piece code bits: side bits 1 north, 2 east, 4 south, 8 west in each group.
namespace road_code {
constexpr int32_t two_way = 0xF;  // to a road of the piece's own size
constexpr int32_t size1 = 0x10;
constexpr int32_t size2 = 0x20;
constexpr int32_t size4 = 0x40;
constexpr int32_t side_road = 0x100;    // a straight road joined by a smaller one
constexpr int32_t size2_join = 0xF000;  // a size-2 road joins (size-4 pieces)
constexpr int32_t entry_lane = 0xF0000;
constexpr int32_t exit_lane = 0xF00000;
}  // namespace road_code

// A point of a segment in its piece's frame, with the heading there.
struct RoadPoint {
    float x, y, heading;
};

class RoadSegment {
  public:
    virtual ~RoadSegment() = default;
    // Position and heading at distance d from the start, d held to [0, length].
    virtual float x_at(float d) const = 0;
    virtual float y_at(float d) const = 0;
    virtual float heading_at(float d) const = 0;
    virtual const RoadLine* as_line() const { return nullptr; }
    virtual const RoadArc* as_arc() const { return nullptr; }

    // The values x_at, y_at and heading_at give at distance 0 and at the
    // length, worked out once when the piece takes the segment: the lanes'
    // joins are looked up at every step of a car or walker.
    const RoadPoint& get_start() const { return ends[0]; }
    const RoadPoint& get_end() const { return ends[1]; }
    void compute_ends();

    int8_t segment_number = 0;  // 1-based place in its piece
    float length = 0;
    uint8_t junction_flag = 0;  // 1: the junction's traffic light controls its entry

  protected:
    RoadSegment(float length, uint8_t flag) : length(length), junction_flag(flag) {}
    // d / length, held to [0, 1].
    float fraction(float d) const;

  private:
    RoadPoint ends[2] = {};
};

class RoadLine : public RoadSegment {
  public:
    RoadLine(float x1, float y1, float x2, float y2, uint8_t flag);
    float x_at(float d) const override { return start_x + fraction(d) * delta_x; }
    float y_at(float d) const override { return start_y + fraction(d) * delta_y; }
    float heading_at(float) const override { return heading; }
    const RoadLine* as_line() const override { return this; }

    float start_x, start_y, delta_x, delta_y, heading;
};

class RoadArc : public RoadSegment {
  public:
    // Angles in degrees measured like headings; the mover runs from
    // start_angle to end_angle.
    RoadArc(float cx, float cy, float radius, float start_angle, float end_angle, uint8_t flag);
    float x_at(float d) const override;
    float y_at(float d) const override;
    float heading_at(float d) const override;
    const RoadArc* as_arc() const override { return this; }
    bool is_clockwise() const { return sweep > 0; }

    float centre_x, centre_y, radius, start_angle, sweep;

  private:
    float angle_at(float d) const { return start_angle + fraction(d) * sweep; }
};

class RoadPiece {
  public:
    // Takes the null-terminated segments (made with new), numbering them
    // 1, 2, ... in order.
    RoadPiece(int32_t code, RoadSegment* const* segments);
    ~RoadPiece();
    RoadPiece(const RoadPiece&) = delete;
    RoadPiece& operator=(const RoadPiece&) = delete;

    int32_t get_code() const { return code; }
    int get_segment_count() const { return segment_count; }
    // Segment n, 1 to the count.
    RoadSegment* get_segment(int n) const { return segments[n - 1]; }

    bool is_straight() const { return is_straight(code); }
    bool is_bend() const { return is_bend(code); }
    bool is_cross() const { return is_cross(code); }
    bool is_tee() const { return is_tee(code); }
    bool has_flag8() const { return (code & road_code::side_road) != 0; }
    bool has_entry_lane() const { return (code & road_code::entry_lane) != 0; }
    bool has_exit_lane() const { return (code & road_code::exit_lane) != 0; }

    // The sides a code connects in any group (N 1, E 2, S 4, W 8).
    static int connected_sides(int32_t code);
    static bool is_straight(int32_t code);
    static bool is_bend(int32_t code);
    static bool is_cross(int32_t code) { return connected_sides(code) == 0xF; }
    static bool is_tee(int32_t code);

  private:
    int32_t code;
    RoadSegment** segments = nullptr;
    int8_t segment_count = 0;
    int32_t capacity = 0;
};

// The texture tile of a piece on "RoadBigO" (1024 x 512 texels): inclusive
// texel bounds and the quarter turns it is laid with.
struct RoadTile {
    int16_t u_min, u_max, v_min, v_max;
    int32_t rotation;
};

class RoadRes {
  public:
    constexpr RoadRes() = default;
    ~RoadRes() { deinit(); }
    RoadRes(const RoadRes&) = delete;
    RoadRes& operator=(const RoadRes&) = delete;

    // Builds every piece and sorts both tables; runs deinit first.
    void init();
    void deinit();

    // Append null-terminated lists of pieces (the lane builders).
    void add_car_pieces(RoadPiece* const* pieces);
    void add_walker_pieces(RoadPiece* const* pieces);

    // The piece of a code in the table (a caller error otherwise). Inline,
    // as the piece finders: cars and walkers ask at every step.
    const RoadPiece* get_car_piece(int32_t code) const {
        const RoadPiece* p = find_car_piece(code);
        if (!p) report_missing("car lanes", code);
        return p;
    }
    const RoadPiece* get_walker_piece(int32_t code) const {
        const RoadPiece* p = find_walker_piece(code);
        if (!p) report_missing("walker paths", code);
        return p;
    }
    // The piece of a code, null when the table lacks it.
    const RoadPiece* find_car_piece(int32_t code) const { return car.at(car.find(code)); }
    const RoadPiece* find_walker_piece(int32_t code) const { return walker.at(walker.find(code)); }
    // The n-th piece (1-based) in code order.
    const RoadPiece* get_car_piece_at(int n) const { return car.at(n); }
    const RoadPiece* get_walker_piece_at(int n) const { return walker.at(n); }
    int get_car_piece_count() const { return car.count; }
    int get_walker_piece_count() const { return walker.count; }

    // Neighbouring codes of the car table, cyclic; an unknown code gives the
    // last (prev) or the first (next).
    int32_t get_prev_car_code(int32_t code) const;
    int32_t get_next_car_code(int32_t code) const;

    static int get_piece_size(int32_t code) {
        return code & road_code::size1 ? 1 : code & road_code::size2 ? 2 : 4;
    }
    // Null for a code that is not one of the 84.
    static const RoadTile* get_piece_tile(int32_t code);

    // Lengths the size-2 and size-4 walker paths are laid out with.
    float walker_length_36 = 0, walker_length_86 = 0;

    // Changes whenever a table does: a piece found before is valid while
    // this stays the same.
    uint32_t get_generation() const { return generation; }

  private:
    struct Table {
        RoadPiece** pieces = nullptr;
        int32_t count = 0;
        int32_t capacity = 0;

        void add(RoadPiece* const* list);
        void sort();
        // 1-based position, 0 when absent.
        int find(int32_t code) const {
            if (!slots) return search(code);
            for (uint32_t at = hash_code(code) & slot_mask;; at = (at + 1) & slot_mask) {
                if (slots[at].position == 0) return 0;
                if (slots[at].code == code) return slots[at].position;
            }
        }
        const RoadPiece* at(int n) const { return n >= 1 && n <= count ? pieces[n - 1] : nullptr; }
        void clear();
        // Every code's position as the binary search over the sorted table
        // finds it, in an open-addressed table of a power of two slots;
        // built by sort.
        void index_codes();
        void drop_index();
        int search(int32_t code) const;
        static uint32_t hash_code(int32_t code) {
            const uint32_t h = uint32_t(code) * 0x9E3779B1u;
            return h ^ (h >> 16);
        }

        struct Slot {
            int32_t code;
            int32_t position;  // 0: empty
        };
        Slot* slots = nullptr;
        uint32_t slot_mask = 0;
    };

    // An unknown code is a fault of the caller: reported.
    static void report_missing(const char* what, int32_t code);

    Table car, walker;
    uint32_t generation = 1;
};

extern RoadRes road_res;

// The six lane builders, in this order; each hands its pieces to road_res.
void build_road_pieces();
