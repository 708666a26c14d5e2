#include "unit/PathFinder.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

#include "core/memory/Mem.h"
#include "interior/ByteGrid.h"

static_assert(sizeof(PathNode) == 4);


namespace {

struct Step {
    int dx, dy;
};
// Straight steps first: the push order decides the last ties.
constexpr Step steps[8] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr int first_diagonal = 4;
constexpr uint8_t no_step = 0xF;

int chebyshev(int x1, int y1, int x2, int y2) {
    return std::max(std::abs(x2 - x1), std::abs(y2 - y1));
}

// The octile distance in step costs.
int octile(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    return PathFinder::straight_cost * std::max(dx, dy) +
           (PathFinder::diagonal_cost - PathFinder::straight_cost) * std::min(dx, dy);
}

}  // namespace

void PathFinder::free() {
    std::vector<NodeState>().swap(nodes);
    std::vector<OpenEntry>().swap(open_pool);
    std::vector<int32_t>().swap(open_head);
    std::vector<int32_t>().swap(open_tail);
    std::vector<uint64_t>().swap(open_bits);
    std::vector<PathNode>().swap(corners);
    generation = 0;
    result_length = result_remaining = 0;
}

void PathFinder::set_options(int16_t width, int16_t height, int value, int flags, int not_avatar) {
    mover_width = width;
    mover_height = height;
    option_value = value;
    option_flags = flags;
    option_not_avatar = not_avatar;
}

void PathFinder::begin_search(int cell_count) {
    if (nodes.size() < size_t(cell_count)) nodes.resize(size_t(cell_count), NodeState{});
    if (++generation == 0) {
        for (NodeState& n : nodes) n.stamp = 0;
        generation = 1;
    }
}

void PathFinder::clear_open(int h_slots) {
    h_slot_count = h_slots;
    bit_words = (h_slots + 63) / 64;
    const size_t places = size_t(f_slots) * size_t(h_slots);
    if (open_head.size() < places) open_head.resize(places), open_tail.resize(places);
    open_bits.assign(size_t(f_slots) * size_t(bit_words), 0);
    open_pool.clear();
    for (int& n : f_slot_size) n = 0;
    for (int& n : f_slot_low_word) n = 0;
    open_size = 0;
}

PathFinder::OpenEntry PathFinder::pop_open() {
    while (f_slot_size[f_current] == 0) f_current = (f_current + 1) % f_slots;
    uint64_t* bits = &open_bits[size_t(f_current) * size_t(bit_words)];
    int word = f_slot_low_word[f_current];
    while (bits[word] == 0) ++word;
    f_slot_low_word[f_current] = word;
    const int h_slot = word * 64 + std::countr_zero(bits[word]);
    const size_t at = size_t(f_current) * size_t(h_slot_count) + size_t(h_slot);
    const OpenEntry e = open_pool[size_t(open_head[at])];
    if (e.next < 0)
        bits[word] &= bits[word] - 1;  // the lowest bit: this place
    else
        open_head[at] = e.next;
    --f_slot_size[f_current];
    --open_size;
    return e;
}

bool PathFinder::is_block_open(int x, int y) const {
    // Callers keep the block on the grid: its rows are read directly.
    const uint8_t* row = grid->get_cell_ptr(x, y);
    if (!row) return false;
    for (int cy = y; cy < y + mover_height; ++cy, row += grid_width)
        for (int cx = x; cx < x + mover_width; ++cx) {
            const uint8_t* c = row + (cx - x);
            if (cell::is_passable(*c)) continue;
            if (option_not_avatar == 0 && (*c == cell::BLOCKED_UNIT || *c == cell::UNIT_ON_FRAME)) continue;
            bool freed = false;
            for (int r = 0; r < free_rect_count && !freed; ++r) {
                const int* b = free_rects[r];
                freed = cx >= b[0] && cy >= b[1] && cx <= b[2] && cy <= b[3];
            }
            if (!freed) return false;
        }
    return true;
}

// Inlined: the search's innermost step.
[[gnu::always_inline]] inline PathFinder::NodeState& PathFinder::touch(int x, int y) {
    NodeState& n = nodes[size_t(y * grid_width + x)];
    if (n.stamp != generation) {
        n.stamp = generation;
        n.cost = INT32_MAX;
        n.from = no_step;
        n.steps = 0;
        n.closed = false;
        n.open = is_block_open(x, y);
    }
    return n;
}

[[gnu::always_inline]] inline void PathFinder::push(int x, int y, int cost, int h, int steps_taken,
                                                    int from) {
    NodeState& n = nodes[size_t(y * grid_width + x)];
    n.cost = cost;
    n.from = uint32_t(from);
    n.steps = uint32_t(steps_taken);
    // Costs and estimates are even: f / 2 and h / 2 number the places.
    const int f_slot = ((cost + h) >> 1) % f_slots, h_slot = h >> 1;
    const int32_t e = int32_t(open_pool.size());
    open_pool.push_back(OpenEntry{cost, -1, int16_t(x), int16_t(y)});
    const size_t at = size_t(f_slot) * size_t(h_slot_count) + size_t(h_slot);
    const int word_index = h_slot / 64;
    if (word_index < f_slot_low_word[f_slot]) f_slot_low_word[f_slot] = word_index;
    uint64_t& word = open_bits[size_t(f_slot) * size_t(bit_words) + size_t(word_index)];
    const uint64_t bit = uint64_t(1) << (h_slot % 64);
    if (word & bit) {
        open_pool[size_t(open_tail[at])].next = e;
    } else {
        word |= bit;
        open_head[at] = e;
    }
    open_tail[at] = e;
    ++f_slot_size[f_slot];
    ++open_size;
}

int8_t PathFinder::find_path(const ByteGrid* search_grid, int start_x, int start_y, int goal_x, int goal_y,
                             int box_x1, int box_y1, int box_x2, int box_y2, bool free_own_block,
                             bool free_goal_box, int node_limit, int reserved) {
    (void)reserved;
    corners.clear();
    result_length = 0;
    result_remaining = chebyshev(start_x, start_y, goal_x, goal_y);
    if (!search_grid || mover_width < 1 || mover_height < 1) return 0;
    const int last_x = search_grid->get_width() - mover_width;
    const int last_y = search_grid->get_height() - mover_height;
    const auto in_range = [&](int x, int y) { return x >= 0 && y >= 0 && x <= last_x && y <= last_y; };
    if (!in_range(start_x, start_y) || !in_range(goal_x, goal_y)) return 0;

    grid = search_grid;
    grid_width = grid->get_width();
    free_rect_count = 0;
    if (free_own_block) {
        int* b = free_rects[free_rect_count++];
        b[0] = start_x, b[1] = start_y, b[2] = start_x + mover_width - 1, b[3] = start_y + mover_height - 1;
    }
    if (free_goal_box) {
        int* b = free_rects[free_rect_count++];
        b[0] = box_x1, b[1] = box_y1, b[2] = box_x2, b[3] = box_y2;
    }
    begin_search(grid_width * grid->get_height());
    // h / 2 is at most 7 times the longer side.
    clear_open(7 * std::max<int>(grid_width, grid->get_height()) + 1);

    const int limit = node_limit > 0 ? std::min(node_limit, max_node_limit) : default_node_limit;
    const bool diagonals = (option_flags & flag_diagonal) != 0;
    const int start = start_y * grid_width + start_x, goal = goal_y * grid_width + goal_x;
    touch(start_x, start_y);
    const int start_h = octile(start_x, start_y, goal_x, goal_y);
    push(start_x, start_y, 0, start_h, 0, no_step);
    f_current = (start_h >> 1) % f_slots;

    int best = start, best_distance = result_remaining, best_steps = 0;
    bool found = false;
    int closed_count = 0;
    while (open_size > 0) {
        const OpenEntry top = pop_open();
        const int x = top.x, y = top.y, index = y * grid_width + x;
        NodeState& node = nodes[size_t(index)];
        if (node.closed || top.cost != node.cost) continue;  // superseded by a cheaper push
        node.closed = 1;
        ++closed_count;
        if (index == goal) {
            found = true;
            break;
        }
        const int distance = chebyshev(x, y, goal_x, goal_y);
        if (distance < best_distance || (distance == best_distance && int(node.steps) < best_steps)) {
            best = index;
            best_distance = distance;
            best_steps = int(node.steps);
        }
        if (closed_count >= limit) break;

        bool straight_open[first_diagonal] = {};
        for (int s = 0; s < 8; ++s) {
            const bool diagonal = s >= first_diagonal;
            if (diagonal && !diagonals) break;
            // No corner cutting: both straight neighbours on the way are open.
            if (diagonal && !(straight_open[s - first_diagonal] && straight_open[(s - 3) % first_diagonal]))
                continue;
            const int nx = x + steps[s].dx, ny = y + steps[s].dy;
            if (!in_range(nx, ny)) continue;
            NodeState& n = touch(nx, ny);
            if (!diagonal) straight_open[s] = n.open;
            if (!n.open || n.closed) continue;
            const int cost = node.cost + (diagonal ? diagonal_cost : straight_cost);
            if (cost >= n.cost) continue;
            push(nx, ny, cost, octile(nx, ny, goal_x, goal_y), int(node.steps) + 1, s);
        }
    }

    if (found) {
        result_remaining = 0;
        store_corners(goal);
    } else {
        result_remaining = best_distance;
        if (best != start) store_corners(best);
    }
    grid = nullptr;
    return found ? 1 : 0;
}

void PathFinder::store_corners(int end_index) {
    const auto cell_of = [&](int index) {
        return PathNode{int16_t(index % grid_width), int16_t(index / grid_width)};
    };
    result_length = int(nodes[size_t(end_index)].steps) + 1;
    corners.clear();
    corners.push_back(cell_of(end_index));
    int index = end_index, last_step = no_step;
    for (int step = int(nodes[size_t(index)].from); step != no_step; step = int(nodes[size_t(index)].from)) {
        if (index != end_index && step != last_step) corners.push_back(cell_of(index));
        last_step = step;
        index -= steps[step].dy * grid_width + steps[step].dx;
    }
    if (index != end_index) corners.push_back(cell_of(index));
}

PathNode* PathFinder::get_path(int32_t& last_index, int32_t& length, PathNode*& buffer,
                               int16_t& capacity) const {
    last_index = 0;
    length = 0;
    if (corners.empty() || corners.size() > size_t(INT16_MAX)) return nullptr;
    const int16_t count = int16_t(corners.size());
    if (!buffer || capacity < count) {
        buffer =
            static_cast<PathNode*>(mem.resize(buffer, uint32_t(count) * sizeof(PathNode), "pfind", __LINE__));
        capacity = count;
    }
    for (int16_t i = 0; i < count; ++i) buffer[i] = corners[size_t(i)];
    last_index = count - 1;
    length = result_length;
    return buffer;
}
