#include "engine/render/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

TB_REGISTER_COMPONENT(Animator);

namespace {
constexpr int MAX_PASSES_PER_FRAME = 4;
}

void Animator::Start() {
  sr = GetComponent<SpriteRenderer>();
  animSequenceLength = frame_loop::Length(frameRate, textures.size());
}

void Animator::Update() {
  if (textures.empty()) return;
  if (sr) sr->sprite = textures[frame_loop::FrameAt(animTimer, frameRate, textures.size())];
  animTimer += Time::DeltaTime();
  if (animSequenceLength <= 0) return;
  // Each pass ends with the hook, but a frame ends at most a few: with a length too small to
  // change the timer, subtracting it would never end.
  for (int pass = 0; animTimer >= animSequenceLength && pass < MAX_PASSES_PER_FRAME; ++pass) OnAnimationFinished();
  frame_loop::Wrap(animTimer, animSequenceLength);
}

void Animator::OnAnimationFinished() { animTimer -= animSequenceLength; }

void Animator::Reflect(Fields& f) {
  f("textures", textures);
  f("frameRate", frameRate);
  f.State("animSequenceLength", animSequenceLength);
  f.State("animTimer", animTimer);
}

}  // namespace eng
