#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/runtime/Services.h"

namespace {

struct Clock {
  int hour = 0;
};

using ServicesTest = test::EngineFixture;

TEST_F(ServicesTest, APieceLeavesWithItsCarrierAndASecondLiveOneIsRefused) {
  eng::Services& services = engine->services();
  Clock first, second;
  eng::GameObject* carrier = Create("first");
  EXPECT_TRUE(services.Provide(first, *carrier));
  EXPECT_FALSE(services.Provide(second, *Create("second")));
  EXPECT_EQ(services.Find<Clock>(), &first);
  eng::Destroy(carrier);
  Frames(1);
  EXPECT_EQ(services.Find<Clock>(), nullptr);
  EXPECT_TRUE(services.Provide(second, *Create("third")));
  EXPECT_EQ(&services.Get<Clock>(), &second);
}

TEST_F(ServicesTest, AMissingPieceStopsTheProgramWithItsName) {
  EXPECT_DEATH(engine->services().Get<Clock>(), "no .*Clock lives");
}

}  // namespace
