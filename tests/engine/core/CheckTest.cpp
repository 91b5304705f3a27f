/*
 * Checks what a failing TB_CHECK does in the two kinds of build that NDEBUG separates: with it,
 * the check yields false and logs once per call site; without it, the process ends with the
 * message. Guarded and OtherSite wrap the macro so that repeated calls share one site.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Check.h"

namespace {

bool Guarded(const void* thing) { return TB_CHECK(thing, "a guarded thing needs its part"); }

#ifdef NDEBUG

bool OtherSite() { return TB_CHECK(false, "another site"); }

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Searching on from at + 1 counts overlapping matches too. An empty part would match at each
  // position.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(CheckTest, AFailureIsLoggedOncePerCallSiteAndLetsTheCallerBailOut) {
  const int thing = 0;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Guarded(&thing));
  EXPECT_FALSE(Guarded(nullptr));
  EXPECT_FALSE(Guarded(nullptr));
  EXPECT_FALSE(OtherSite());
  EXPECT_FALSE(OtherSite());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Occurrences(log, "a guarded thing needs its part"), 1) << log;
  EXPECT_EQ(Occurrences(log, "another site"), 1) << log;
  EXPECT_EQ(Occurrences(log, "CheckTest.cpp:"), 2) << "file and line name the site: " << log;
}

#else

TEST(CheckDeathTest, AFailureStopsADebugBuildWithItsMessage) {
  // This style runs the test program anew for the death test instead of going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int thing = 0;
  EXPECT_TRUE(Guarded(&thing));
  EXPECT_DEATH(Guarded(nullptr), "CheckTest.cpp:[0-9]+: a guarded thing needs its part");
}

#endif

}  // namespace
