// The game processing tick and the frame step with its hot keys: the game
// layer's part of each main loop iteration.
#pragma once

// The processing tick, once per iteration while the governor lets it through.
void game_process();
// The input step of every drawn frame.
void game_frame_step();
