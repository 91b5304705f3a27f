#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighter/Ninja.h"
#include "fighter/P1NinjaController.h"
#include "match/CameraTracker.h"
#include "match/ComboDisplayScript.h"
#include "match/GameOverText.h"
#include "match/HealthBarChaser.h"
#include "weapons/Weapon.h"

namespace {

using RequiredPartsTest = test::EngineFixture;

// A component that lacks what it cannot work without says so once at its first frame and switches
// its frame tick off, so the frames after it neither crash nor act. A debug build stops at the
// check instead (CheckTest covers that).
TEST_F(RequiredPartsTest, AComponentWithoutWhatItNeedsSwitchesItsTickOffAndTheFramesGoOn) {
#ifndef NDEBUG
  GTEST_SKIP() << "a debug build stops at the failed check";
#endif
  struct Case {
    const char* what;
    std::function<eng::Component*(eng::GameObject&)> build;
  } cases[] = {
      {"a fighter without its capsule",
       [](eng::GameObject& o) {
         o.AddComponent<eng::Rigidbody2D>();
         return o.AddComponent<Ninja>();
       }},
      {"a weapon piece without its body", [](eng::GameObject& o) { return o.AddComponent<Weapon>(); }},
      {"a controller without a fighter", [](eng::GameObject& o) { return o.AddComponent<P1NinjaController>(); }},
      {"a camera tracker without a camera", [](eng::GameObject& o) { return o.AddComponent<CameraTracker>(); }},
      {"a result banner without its text", [](eng::GameObject& o) { return o.AddComponent<GameOverText>(); }},
      {"a combo label without its text", [](eng::GameObject& o) { return o.AddComponent<ComboDisplayScript>(); }},
      {"a damage trail without its health bar", [](eng::GameObject& o) { return o.AddComponent<HealthBarChaser>(); }},
  };
  for (const Case& c : cases) {
    eng::Component* component = c.build(*Create(c.what));
    Frames(3);
    EXPECT_FALSE(component->Enabled()) << c.what;
  }
}

}  // namespace
