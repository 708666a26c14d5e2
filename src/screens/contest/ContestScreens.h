// The contest screens' answers to the contest model (firm/ContestHooks.h):
// the cooks screen, the mini-games, the score board and the result screen.
#pragma once

namespace contest_screens {

// The screens that talk with the model call these from their init and
// deinit; installing twice is harmless, and removing leaves hooks another
// caller installed in place.
void install();
void remove();

}  // namespace contest_screens
