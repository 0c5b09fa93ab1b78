// The window's heap tuning takes effect: large pictures stay mapped blocks the C library hands back when freed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/memory_policy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "tests/common/sanitizers.h"

namespace {

TEST(MemoryPolicy, APictureSizedBlockStaysMappedAfterOneLikeItWasFreed) {
#if !defined(__GLIBC__) || defined(ZB_ADDRESS_SANITIZER) || defined(ZB_THREAD_SANITIZER)
  // The sanitizers bring their own allocator, which the C library's tuning does not reach.
  GTEST_SKIP() << "only the GNU C library's own allocator is tuned";
#else
  platform::sdl::keepLargeBlocksMapped();
  // Left to itself the C library raises its mapping threshold to the size of a mapped block once
  // it is freed, and the next picture of that size comes from the heap, which keeps it.
  constexpr std::size_t kPicture = 4 << 20;
  void* first = std::malloc(kPicture);
  ASSERT_NE(first, nullptr);
  std::memset(first, 1, kPicture);
  std::free(first);
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  void* second = std::malloc(kPicture);
  ASSERT_NE(second, nullptr);
  const std::size_t mappedWhileHeld = mallinfo2().hblkhd;
  std::free(second);
  EXPECT_GE(mappedWhileHeld, mappedBefore + kPicture);
#endif
}

}  // namespace
