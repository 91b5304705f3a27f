/*
 * Checks that a service can be fetched while the object it was provided on lives, is gone a frame
 * after that object is destroyed, and ends the process when fetched without a provider.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Services.h"

namespace {

struct Clock {
  int hour = 0;
};

using ServicesTest = test::EngineFixture;

TEST_F(ServicesTest, APieceCarriedByAnObjectLeavesWithIt) {
  Clock clock;
  eng::GameObject* carrier = Create("carrier");
  eng::Service<Clock>::Provide(&clock, *carrier);
  EXPECT_EQ(&eng::Service<Clock>::Get(), &clock);
  eng::Destroy(carrier);
  Frames(1);
  EXPECT_EQ(eng::Service<Clock>::Find(), nullptr);
}

TEST_F(ServicesTest, AMissingPieceStopsTheProgramWithItsName) {
  EXPECT_DEATH(eng::Service<Clock>::Get(), "no .*Clock is provided");
}

}  // namespace
