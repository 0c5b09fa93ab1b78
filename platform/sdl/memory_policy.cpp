// The C library's heap tuning for the window's pictures, in one place (glibc only; elsewhere nothing).
#include "platform/sdl/memory_policy.h"

// Any of the C library's headers first: it is what defines __GLIBC__, tested below (without one,
// the tuning would silently compile to nothing).
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {

void keepLargeBlocksMapped() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace platform::sdl
