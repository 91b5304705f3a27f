#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

/// Lingers inside the step, where Box2D's own timers would measure it.
class SlowListener final : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
};

// The engine gives Box2D timers that read no clock (PhysicsWorld.cpp); the library's step must
// reach those and not its own, which would read the clock for every phase of every step.
TEST(PhysicsProfileTest, Box2DsStepRunsTheTimersThatReadNoClock) {
  b2World world({0, -10});
  SlowListener listener;
  world.SetContactListener(&listener);
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b2PolygonShape box;
  box.SetAsBox(1, 1);
  for (float x : {0.0f, 0.5f}) {
    def.position = {x, 0};
    world.CreateBody(&def)->CreateFixture(&box, 1);
  }
  world.Step(0.02f, 8, 3);
  EXPECT_EQ(world.GetProfile().step, 0) << "the step was timed: Box2D's own timers ran";
}

}  // namespace
