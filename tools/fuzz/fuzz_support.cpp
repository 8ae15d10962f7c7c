/*
 * Prints the broken promise to stderr and aborts, so the fuzzer takes the input as a crash.
 */
#include "fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>

namespace fh::fuzz {

void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace fh::fuzz
