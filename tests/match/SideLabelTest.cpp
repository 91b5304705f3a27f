/*
 * Checks that each side's health bar and floating marker show the right name and suit colour, stay
 * with their own fighter, and appear at the right moments. Suits are chosen before the fight
 * starts and the labels are read after its first frame. Fighters are then put in place by hand,
 * with empty controllers so that nobody walks off.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/DuelFixture.h"
#include "match/PlayerLabel.h"
#include "match/SideMarker.h"
#include "progression/SuitManager.h"

namespace {

// Index into the match's sides, which count from zero.
constexpr int PLAYER_1 = 0;
constexpr int PLAYER_2 = 1;

class SideLabelTest : public test::DuelFixture {
 protected:
  void StartDressed(ControllerKind p1, ControllerKind p2, int p1Suit, int p2Suit) {
    NextFight().sides[0].suitId = p1Suit;
    NextFight().sides[1].suitId = p2Suit;
    StartFight(p1, p2);
    Frames(1);  // the match links the HUD on its first frame
  }
  static eng::Color SuitColour(int suit) { return eng::Service<SuitManager>::Get().GetSuit(suit)->colour; }
  PlayerLabel& Label(int side) { return *Match().sides[side].label; }
  std::string BarText(int side) { return Label(side).text->text; }
  eng::Color BarColour(int side) { return Label(side).fill->color; }
  SideMarker& Marker(int side) { return *Match().sides[side].marker; }
  // Moves the fighter there at once, at a fixed height, so the gap between two fighters is the
  // difference of their x values.
  void Place(Ninja& fighter, float x) { fighter.transform().SetPosition({x, 2, 0}); }
};

TEST_F(SideLabelTest, BarsAndMarkersCarryEachSidesLabelAndSuitColour) {
  using K = ControllerKind;
  // A human is "P1" or "P2" by side. One computer side is plain "CPU", and two are numbered to
  // tell them apart; the empty controller counts as a computer here.
  struct Case {
    K p1, p2;
    int p1Suit, p2Suit;
    const char *p1Label, *p2Label;
  } cases[] = {
      {K::p1NinjaController, K::p2NinjaController, 3, 1, "P1", "P2"},
      {K::p1NinjaController, K::advancedAIController, 1, 3, "P1", "CPU"},
      {K::emptyController, K::p2NinjaController, 12, 7, "CPU", "P2"},
      {K::basicAIController, K::advancedAIController, 7, 12, "CPU 1", "CPU 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p1Label) + " against " + c.p2Label);
    StartDressed(c.p1, c.p2, c.p1Suit, c.p2Suit);
    // With equal colours, a bar painted for the wrong side would pass unnoticed.
    ASSERT_NE(SuitColour(c.p1Suit), SuitColour(c.p2Suit)) << "the case needs two suits told apart by colour";
    const int suits[] = {c.p1Suit, c.p2Suit};
    const char* texts[] = {c.p1Label, c.p2Label};
    for (int side : {PLAYER_1, PLAYER_2}) {
      EXPECT_EQ(BarText(side), texts[side]);
      EXPECT_EQ(BarColour(side), SuitColour(suits[side]));
      EXPECT_EQ(Marker(side).text->text, texts[side]);
      EXPECT_EQ(Marker(side).text->color, SuitColour(suits[side]));
      EXPECT_EQ(Marker(side).pointer->color, SuitColour(suits[side]));
    }
  }
}

// After the fighters pass each other, player 1's bar and marker still go with player 1's fighter.
TEST_F(SideLabelTest, SwappedSidesKeepEachBarAndMarkerWithItsFighter) {
  StartDressed(ControllerKind::emptyController, ControllerKind::emptyController, 3, 1);
  SkipCountdown();
  // Player 1 now stands on the right, with a gap of 3 between them.
  Place(P1(), 1.5f);
  Place(P2(), -1.5f);
  Frames(2);
  EXPECT_EQ(BarColour(PLAYER_1), SuitColour(3));
  EXPECT_EQ(BarColour(PLAYER_2), SuitColour(1));
  // Both must be on show before their positions are compared.
  ASSERT_TRUE(Marker(PLAYER_1).Shown());
  ASSERT_TRUE(Marker(PLAYER_2).Shown());
  EXPECT_GT(Marker(PLAYER_1).tag->anchoredPosition.x, Marker(PLAYER_2).tag->anchoredPosition.x)
      << "player 1's marker hangs over player 1, now on the right";
}

TEST_F(SideLabelTest, MarkersShowDuringTheCountdownAndWhileTheFightersAreClose) {
  StartDressed(ControllerKind::emptyController, ControllerKind::emptyController, 0, 0);
  // Half a second in, with the countdown still running.
  Frames(30);
  EXPECT_TRUE(Marker(PLAYER_1).Shown() && Marker(PLAYER_2).Shown())
      << "the countdown shows who is who, however far apart";
  SkipCountdown();
  EXPECT_FALSE(Marker(PLAYER_1).Shown() || Marker(PLAYER_2).Shown()) << "spawned far apart";
  // Read from the marker, so the steps below follow its setting if that changes.
  const float reach = Marker(PLAYER_1).showDistance;
  struct Step {
    float gap;
    bool shown;
  } steps[] = {{reach - 0.5f, true}, {reach + 0.5f, false}, {1, true}, {3 * reach, false}};
  // The steps switch between near and far, so the markers must both appear and vanish again, and
  // half a unit either side of the limit is enough to decide.
  for (const Step& s : steps) {
    Place(P1(), -s.gap / 2);
    Place(P2(), s.gap / 2);
    // The markers react to the new distance on the next frame.
    Frames(1);
    EXPECT_EQ(Marker(PLAYER_1).Shown(), s.shown) << "gap " << s.gap;
    EXPECT_EQ(Marker(PLAYER_2).Shown(), s.shown) << "gap " << s.gap;
  }
}

}  // namespace
