// The grid path search of the restaurants' storeys: A* over the top-left
// cells of a mover's block, one search at a time, shared by every unit.
#pragma once
#include <cstdint>
#include <vector>

class ByteGrid;

// A corner cell of a path.
struct PathNode {
    int16_t x, y;
};

class PathFinder {
  public:
    static constexpr int default_node_limit = 8000;
    static constexpr int straight_cost = 10, diagonal_cost = 14;
    // Bit 0 of the option flags: diagonal steps.
    static constexpr int flag_diagonal = 1;

    void init() {}
    // Releases the scratch state and the last result.
    void free();

    // The mover's size in cells and the options of the next searches. With
    // not_avatar 0 the cells of people (kinds 2 and 12) count as open, so
    // the avatar plans through them. `value` is kept and unused.
    void set_options(int16_t width, int16_t height, int value, int flags, int not_avatar);

    // Searches from the start node to the goal node (top-left cells of the
    // mover's block). The start's own block and, with the flag, the box
    // (x1, y1)..(x2, y2) count as free; the grid is only read. A node limit
    // of 0 or less is the default. 1 when the goal was reached; else the
    // result is the path towards the nearest node searched, if any.
    int8_t find_path(const ByteGrid* grid, int start_x, int start_y, int goal_x, int goal_y, int box_x1,
                     int box_y1, int box_x2, int box_y2, bool free_own_block, bool free_goal_box,
                     int node_limit, int reserved);

    // Copies the last search's corners, goal first, into `nodes`; a buffer
    // below the corner count (or none) is grown to exactly that count
    // (tracked, tag "pfind"). last_index = corners - 1, length = nodes on
    // the path (cells walked + 1). Null and both counts 0 without a path;
    // the buffer is then untouched.
    PathNode* get_path(int32_t& last_index, int32_t& length, PathNode*& nodes, int16_t& capacity) const;

    // The last search's path length (0 without a path) and its remaining
    // Chebyshev distance in cells from the path's end (the start when
    // there is no path) to the goal; 0 when reached.
    int get_result(int& remaining) const {
        remaining = result_remaining;
        return result_length;
    }

  private:
    // 12 bytes: the search's nodes stay in the caches.
    struct NodeState {
        uint32_t stamp;  // the search that last touched the node
        int32_t cost;
        uint32_t steps : 24;
        uint32_t from : 4;  // the step that reached it; none for the start
        uint32_t open : 1;  // the block may be entered
        uint32_t closed : 1;
    };
    // Steps fit in 24 bits: no search closes more nodes than this.
    static constexpr int max_node_limit = 1 << 23;
    // The open list without a heap: entries by f, then by h, then in the
    // order pushed. The f are even and an entry's f exceeds that of the
    // node it was pushed from (the least then) by at most two diagonal
    // steps, so the open entries' f span at most 15 values: a ring of 16.
    struct OpenEntry {
        int32_t cost;
        int32_t next;  // the next entry of the same f and h; -1 none
        int16_t x, y;
    };
    static constexpr int f_slots = 16;

    void begin_search(int cell_count);
    // The node's state, reset when this search first meets it.
    NodeState& touch(int x, int y);
    bool is_block_open(int x, int y) const;
    void push(int x, int y, int cost, int h, int steps, int from);
    void clear_open(int h_slots);
    OpenEntry pop_open();
    void store_corners(int end_index);

    int16_t mover_width = 2, mover_height = 2;
    int option_value = 0;
    int option_flags = flag_diagonal;
    int option_not_avatar = 1;

    // The search under way.
    const ByteGrid* grid = nullptr;
    int grid_width = 0;
    int free_rects[2][4] = {};
    int free_rect_count = 0;

    std::vector<NodeState> nodes;
    uint32_t generation = 0;
    std::vector<OpenEntry> open_pool;
    std::vector<int32_t> open_head, open_tail;  // by f slot, then h / 2
    std::vector<uint64_t> open_bits;            // the same places, set while not empty
    int h_slot_count = 0, bit_words = 0;
    int f_slot_size[f_slots] = {};
    // Per f slot, a word below which every bit is clear.
    int f_slot_low_word[f_slots] = {};
    int f_current = 0, open_size = 0;

    // The last result.
    std::vector<PathNode> corners;  // goal first
    int result_length = 0;
    int result_remaining = 0;
};

inline PathFinder path_finder;
