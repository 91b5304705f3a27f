#include "match/SideMarker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighter/Ninja.h"
#include "match/Countdown.h"

TB_REGISTER_COMPONENT(SideMarker);

void SideMarker::Follow(Ninja& newFighter, Ninja& newOpponent, Countdown* newCountdown) {
  fighter = &newFighter;
  opponent = &newOpponent;
  countdown = newCountdown;
}

void SideMarker::Show(const std::string& label, eng::Color colour) {
  if (text) {
    text->text = label;
    text->color = colour;
  }
  if (pointer) pointer->color = colour;
}

bool SideMarker::Shown() const { return tag && tag->gameObject().ActiveSelf(); }

// After the camera has moved, so the tag sits where the fighter is drawn this frame.
void SideMarker::LateUpdate() {
  if (!tag || Unseen(Hook::lateUpdate)) return;
  const bool wanted = Wanted();
  tag->gameObject().SetActive(wanted);
  if (wanted) PlaceOverFighter();
}

bool SideMarker::Wanted() const {
  if (!fighter) return false;
  if (countdown) return true;
  return opponent && eng::Vec2::Distance(fighter->transform().Position().XY(), opponent->transform().Position().XY()) <=
                         showDistance;
}

// The body is drawn between its last two physics steps; the tag follows that pose, not the
// stepped one, or it would shake against a moving fighter. The tag is anchored at the layout's
// top-left corner, where screen positions start.
void SideMarker::PlaceOverFighter() {
  eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  eng::Vec2 centre = fighter->transform().Position().XY();
  if (auto* body = fighter->GetComponent<eng::Rigidbody2D>())
    body->InterpolatedPose(eng::Engine::Current().InterpolationAlpha(), &centre, nullptr);
  tag->anchoredPosition = camera->WorldToScreen(centre + eng::Vec2(0, FighterTop() + gapAbove));
}

float SideMarker::FighterTop() const {
  const auto* picture = fighter->GetComponent<eng::SpriteRenderer>();
  return picture ? picture->Bounds().Max().y - fighter->transform().Position().y : 0;
}

void SideMarker::Reflect(eng::Fields& f) {
  f("tag", tag);
  f("text", text);
  f("pointer", pointer);
  f("showDistance", showDistance).Unit("m").AtLeast(0);
  f("gapAbove", gapAbove).Unit("m").Range(-eng::WORLD_EXTENT, eng::WORLD_EXTENT);
  f.State("fighter", fighter);
  f.State("opponent", opponent);
  f.State("countdown", countdown);
}
