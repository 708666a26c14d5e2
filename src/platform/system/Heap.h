// The C library's heap, as the program wants it. A load frees its decoding
// buffers and passing tables, and the GL driver its compiler's working
// memory, but the library keeps the pages they held resident.
#pragma once

namespace plat {

// Large blocks (128 KB and up) are mapped for themselves and given back when
// freed, whatever sizes were freed before: by default the library raises
// that bound to the largest block freed, and then keeps such blocks in its
// heap, where the driver's short-lived ones pile up. Called once at start.
void map_large_blocks_apart();
// Gives the heap's free pages back to the system.
void release_free_heap();

}  // namespace plat
