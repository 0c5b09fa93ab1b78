// The clocks the measurement programs read, in milliseconds.
#pragma once

#include <ctime>

namespace zumbelo::bench {

inline double clockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
// Comparable with `date +%s%N` taken by a script before a program starts.
inline double realtimeMs() { return clockMs(CLOCK_REALTIME); }
// Steady: what intervals are measured on.
inline double monotonicMs() { return clockMs(CLOCK_MONOTONIC); }

}  // namespace zumbelo::bench
