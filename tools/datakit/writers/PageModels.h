// The food menu book's turning sheet, "MODEL\PAGELR.AM1" and "PAGERL.AM1"
// with their skeleton and animation ("ANIM\PAGELR.AM2" ...): one sheet of
// the page's size on one bone at the spine, its face textured "Page1" and
// its back "Page2", turned about the spine towards the camera.
#pragma once
#include <cstdint>
#include <vector>

namespace writers {

// The clips: "idle", then the turn from right to left ("pturnRL", the
// forward turn's action 1) and back ("pturnLR", action 2), in that order.
constexpr float page_idle_ms = 100, page_turn_start_rl = 1000, page_turn_start_lr = 2000;
constexpr float page_turn_ms = 1500;
// The colours of the two embedded page pictures (0xAARRGGBB).
constexpr uint32_t page1_colour = 0xFF80C0E0u, page2_colour = 0xFFE0C080u;

std::vector<uint8_t> page_am1();
std::vector<uint8_t> page_am2();
std::vector<uint8_t> page_am3();
// The sheet without its two page materials' names (both untextured).
std::vector<uint8_t> page_am1_without_pages();

}  // namespace writers
