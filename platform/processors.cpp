/*
 * Counts the processors this process may use from its affinity mask, or else from the standard
 * library, and lets an environment variable overrule the choice about helper threads.
 */
#include "platform/processors.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#elif defined(__linux__)
#include <sched.h>
#endif

namespace ferrovane {

unsigned ProcessorsToRunOn() {
#ifdef _WIN32
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) && process != 0) {
    unsigned count = 0;
    // Each round clears the lowest set bit: 1011 goes to 1010, 1000, 0, counting 3.
    for (; process != 0; process &= process - 1) ++count;
    return count;
  }
#elif defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  const unsigned count = std::thread::hardware_concurrency();
  // Zero means the number is unknown; 1 then keeps helpers off unless forced.
  return count == 0 ? 1 : count;
}

bool UseHelperThreads() {
  if (const char* forced = std::getenv("FERROVANE_HELPER_THREADS")) {
    // Case matters: "ON" falls through to the processor count.
    if (std::strcmp(forced, "on") == 0) return true;
    if (std::strcmp(forced, "off") == 0) return false;
  }
  return HelpersHaveProcessors();
}

}  // namespace ferrovane
