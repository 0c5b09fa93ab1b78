// How the window's process hands memory back: the C library's heap tuned for pictures of megabytes that come and go.
#pragma once

namespace platform::sdl {

// Pictures of megabytes come and go with every screen. By default the C library raises its
// threshold for mapping large blocks to the largest block freed, after which such pictures come
// from the heap and leave it fragmented; a fixed threshold keeps each one mapped, and freed
// memory returns to the system at once. Called once, before the window opens.
void keepLargeBlocksMapped();

// A sheet's pieces were made on its decoding thread, whose heap the C library keeps once they are
// freed: hand those pages back, so a run's memory falls again after the largest picture. Called
// when a sheet's decoder or its pieces are let go.
void giveBackFreedMemory();

}  // namespace platform::sdl
