// The libFuzzer entry: FUZZ_HARNESS names the parser that each input goes to.
#include <cstdio>
#include <cstdlib>

#include "Harnesses.h"

namespace {
// Set once at start-up, before the first input arrives; the per-input entry calls it without a
// check.
fuzz::Harness harness = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("FUZZ_HARNESS");
  // An unset variable and an unknown name both give null here, which ends the process with status
  // 2.
  harness = name != nullptr ? fuzz::Find(name) : nullptr;
  if (harness == nullptr) {
    std::fprintf(stderr, "tiltblade_fuzz: set FUZZ_HARNESS to one of:");
    for (const std::string& known : fuzz::Names()) std::fprintf(stderr, " %s", known.c_str());
    std::fprintf(stderr, "\n");
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  harness(data, size);
  return 0;
}
