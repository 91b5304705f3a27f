/*
 * Checks the text that lists a component type's fields: its layout for one known type, and that a
 * listing can be made for every registered type without leaving an object in the scene.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldListing.h"

namespace {

using FieldListingTest = test::EngineFixture;

TEST_F(FieldListingTest, ShowsDefaultsUnitsAndRanges) {
  const auto listing = eng::ListFields(scene(), "Rigidbody2D");
  ASSERT_TRUE(listing);
  EXPECT_NE(listing->find("  mass                      1.0  (kg, 0.0001 to 1000000)\n"), std::string::npos) << *listing;
  EXPECT_LT(listing->find("mass"), listing->find("working state")) << "tunables come first";
  EXPECT_NE(listing->find("velocity"), std::string::npos) << *listing;
  // A type that is not registered gives an empty result, not an exception.
  EXPECT_FALSE(eng::ListFields(scene(), "Rigidbody3D"));
}

// --fields takes any registered type, and the listed component leaves nothing behind.
TEST_F(FieldListingTest, EveryComponentTypeLists) {
  for (const std::string& type : eng::ComponentRegistry::Instance().Names()) {
    const auto listing = eng::ListFields(scene(), type);
    ASSERT_TRUE(listing) << type;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // listing begins with the type's name.
    EXPECT_EQ(listing->rfind(type + ": ", 0), 0u) << *listing;
  }
  EXPECT_TRUE(scene().Objects().empty());
}

}  // namespace
