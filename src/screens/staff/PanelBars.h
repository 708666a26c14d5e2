// The look of the chef picker's and the chef assignment's scroll bars: a
// track of three pictures ("back_lf", "back_ct", "back_rt"; upright
// "vback_tp", "vback_ct", "vback_bt") and a thumb of three ("b_lf_",
// "b_ct_", "b_rt_"; upright "vb_tp_", "vb_ct_", "vb_bt_") followed by "dn"
// while dragged, "hl" while the pointer is over the bar, "up" otherwise.
// Both panels' gauges share one width rule.
#pragma once

class ImageSet;
class ScrollBar;

namespace panel_bars {

// The bar's position runs from 1 to the count (1..1 for none), so that
// its last position shows the last entry alone.
void set_range(ScrollBar& bar, int count, int visible);
// The pointer's state over the bar: "dn", "hl" or "up".
const char* thumb_state(const ScrollBar& bar);
// The track and thumb of a bar along x (or y when upright) from the set.
// A thumb shorter than 18 pixels shows only its two 9-pixel end pieces
// around its middle, kept 9 pixels inside the bar.
void paint(const ScrollBar& bar, const ImageSet* set, bool upright);
// A gauge's drawn width for a value 0..100 (clamped) over a span: the
// fraction dropped, plus one.
int gauge_pixels(float value, int span);

}  // namespace panel_bars
