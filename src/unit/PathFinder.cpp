#include "unit/PathFinder.h"

#include <algorithm>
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
    std::vector<HeapEntry>().swap(heap);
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
    heap.clear();
    push_count = 0;
}

bool PathFinder::is_block_open(int x, int y) const {
    for (int cy = y; cy < y + mover_height; ++cy)
        for (int cx = x; cx < x + mover_width; ++cx) {
            bool freed = false;
            for (int r = 0; r < free_rect_count && !freed; ++r) {
                const int* b = free_rects[r];
                freed = cx >= b[0] && cy >= b[1] && cx <= b[2] && cy <= b[3];
            }
            if (freed) continue;
            const uint8_t* c = grid->get_cell_ptr(cx, cy);
            if (!c) return false;
            const bool person = *c == cell::BLOCKED_UNIT || *c == cell::UNIT_ON_FRAME;
            if (!cell::is_passable(*c) && !(person && option_not_avatar == 0)) return false;
        }
    return true;
}

PathFinder::NodeState& PathFinder::touch(int index) {
    NodeState& n = nodes[size_t(index)];
    if (n.stamp != generation) {
        n.stamp = generation;
        n.cost = INT32_MAX;
        n.parent = -1;
        n.steps = 0;
        n.closed = false;
        n.open = is_block_open(index % grid_width, index / grid_width);
    }
    return n;
}

void PathFinder::push(int x, int y, int cost, int h, int steps_taken, int parent) {
    NodeState& n = nodes[size_t(y * grid_width + x)];
    n.cost = cost;
    n.parent = parent;
    n.steps = steps_taken;
    heap.push_back(HeapEntry{cost + h, h, push_count++, int16_t(x), int16_t(y)});
    std::push_heap(heap.begin(), heap.end(), ComesLater{});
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

    const int limit = node_limit > 0 ? node_limit : default_node_limit;
    const bool diagonals = (option_flags & flag_diagonal) != 0;
    const int start = start_y * grid_width + start_x, goal = goal_y * grid_width + goal_x;
    touch(start);
    push(start_x, start_y, 0, octile(start_x, start_y, goal_x, goal_y), 0, -1);

    int best = start, best_distance = result_remaining, best_steps = 0;
    bool found = false;
    int closed_count = 0;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), ComesLater{});
        const HeapEntry top = heap.back();
        heap.pop_back();
        const int x = top.x, y = top.y, index = y * grid_width + x;
        NodeState& node = nodes[size_t(index)];
        if (node.closed || top.f - top.h != node.cost) continue;  // superseded by a cheaper push
        node.closed = true;
        ++closed_count;
        if (index == goal) {
            found = true;
            break;
        }
        const int distance = chebyshev(x, y, goal_x, goal_y);
        if (distance < best_distance || (distance == best_distance && node.steps < best_steps)) {
            best = index;
            best_distance = distance;
            best_steps = node.steps;
        }
        if (closed_count >= limit) break;

        for (int s = 0; s < 8; ++s) {
            const bool diagonal = s >= first_diagonal;
            if (diagonal && !diagonals) break;
            const int nx = x + steps[s].dx, ny = y + steps[s].dy;
            if (!in_range(nx, ny)) continue;
            const int next = ny * grid_width + nx;
            NodeState& n = touch(next);
            if (!n.open || n.closed) continue;
            // No corner cutting: both straight neighbours on the way are open.
            if (diagonal && !(touch(y * grid_width + nx).open && touch(ny * grid_width + x).open)) continue;
            const int cost = node.cost + (diagonal ? diagonal_cost : straight_cost);
            if (cost >= n.cost) continue;
            push(nx, ny, cost, octile(nx, ny, goal_x, goal_y), node.steps + 1, index);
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
    result_length = nodes[size_t(end_index)].steps + 1;
    corners.clear();
    corners.push_back(cell_of(end_index));
    int index = end_index, dx = 0, dy = 0;
    for (int parent = nodes[size_t(index)].parent; parent >= 0; parent = nodes[size_t(index)].parent) {
        const int step_dx = parent % grid_width - index % grid_width;
        const int step_dy = parent / grid_width - index / grid_width;
        if (index != end_index && (step_dx != dx || step_dy != dy)) corners.push_back(cell_of(index));
        dx = step_dx, dy = step_dy;
        index = parent;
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
