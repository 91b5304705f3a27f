#pragma once
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace test {

/// A headless engine with helpers to build canvases and press pointers on them.
class UiFixture : public EngineFixture {
 protected:
  eng::GameObject* MakeCanvas(int sortingOrder = 0) {
    eng::GameObject* canvas = Create("Canvas");
    canvas->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    return canvas;
  }
  /// An element whose rectangle is given in its parent's coordinates by top-left corner and size.
  eng::RectTransform* MakeRect(eng::GameObject* parent, const std::string& name, eng::Rect r) {
    eng::GameObject* object = Create(name, parent);
    auto* rect = object->AddComponent<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {r.x, r.y};
    rect->sizeDelta = {r.width, r.height};
    return rect;
  }
  /// The same with an image that catches pointers.
  eng::RectTransform* MakeImage(eng::GameObject* parent, const std::string& name, eng::Rect r) {
    eng::RectTransform* rect = MakeRect(parent, name, r);
    rect->gameObject().AddComponent<eng::Image>();
    return rect;
  }

  void Press(int pointer, eng::Vec2 at) { engine->input().PointerEvent(pointer, at, true); }
  void Release(int pointer, eng::Vec2 at) { engine->input().PointerEvent(pointer, at, false); }
  void MoveTo(int pointer, eng::Vec2 at) { engine->input().PointerMove(pointer, at); }
  /// A press and a release on the next frame, as an input script's tap.
  void Tap(eng::Vec2 at, int pointer = 0) {
    Press(pointer, at);
    Frames(1);
    Release(pointer, at);
    Frames(1);
  }
};

}  // namespace test
