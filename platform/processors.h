#pragma once

namespace ferrovane {

// How many processors this process may run on: those its affinity allows
// (taskset, a container's or a job's limits), not all the machine has.
unsigned ProcessorsToRunOn();

// Reading a file ahead and writing a target behind, each on a thread of its
// own, pay only with a processor for each: with fewer than this many, the
// threads take turns with the conversion (and with whoever reads the target
// from a pipe) and cost more than they move aside.
inline constexpr unsigned kProcessorsForHelpers = 4;

inline bool HelpersHaveProcessors() { return ProcessorsToRunOn() >= kProcessorsForHelpers; }

// Whether to read ahead and write behind: where the helpers have processors,
// unless FERROVANE_HELPER_THREADS says "on" or "off", so that tests run both
// ways on any machine. Any other value is not heeded.
bool UseHelperThreads();

}  // namespace ferrovane
