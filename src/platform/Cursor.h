// The system cursor with the Windows show count: visible while the count is
// 0 or more. The count starts at 0.
#pragma once

namespace plat {

// Raises (show) or lowers (hide) the count and returns the new count.
int show_cursor(bool show);

}  // namespace plat
