// The software GL driver rasterises on a pool of threads, by default one a
// core, and wakes every one of them for each frame however little it draws:
// a frame with nothing on it then costs far more than the drawing. The pool
// is sized once, when the driver starts, from LP_NUM_THREADS; other drivers
// ignore the variable.
#pragma once

namespace plat {

// Raster threads for frames of `width` x `height`: one for each 48 of the
// driver's 64 x 64 tiles, at least one and at most `cores`. Each thread more
// costs an idle frame about 0.25 ms of CPU; three at 800 x 600 keep it under
// 2 ms and still draw a busy city at well over 50 frames a second.
int raster_threads_for(int width, int height, int cores);

// Sets LP_NUM_THREADS for frames of this size on this machine's cores,
// unless it is set already (the user's choice stands). To be called before
// the first OpenGL window is made.
void fit_raster_threads(int width, int height);

}  // namespace plat
