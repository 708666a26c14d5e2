// The clip names of the actions, one table per kind of animation owner:
// screen previews, items, held items, walkers and units (whose 394 entries
// are indexed by the unit action ids).
#pragma once

namespace action_names {

enum Table { preview, item, held_item, walker, unit };

inline constexpr int preview_count = 3;
inline constexpr int item_count = 26;
inline constexpr int held_item_count = 2;
inline constexpr int walker_count = 2;
inline constexpr int unit_count = 394;

int count(Table table);
// The clip name of an action, or null outside the table.
const char* name(Table table, int action);
// Index of the first entry equal to the name without regard to case, or -1.
int find(Table table, const char* clip_name);

}  // namespace action_names
