/*
 * Holds the references to a set of touch buttons and fits the set into a parent.
 */
#include "fighter/ButtonsData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "fighter/MovementButton.h"

TB_REGISTER_COMPONENT(ButtonsData);

void ButtonsData::Setup(eng::GameObject& parent) {
  transform().SetParent(&parent, false);
  // Clears the offset, turn and scale left from before, so the set lines up with its new parent.
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalRotation(0);
  transform().SetLocalScale({1, 1, 1});
  if (auto* rect = GetComponent<eng::RectTransform>()) {
    // Anchors on opposite corners with no extra size make the rectangle follow the parent's at any
    // size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
  }
}

void ButtonsData::Reflect(eng::Fields& f) {
  f("p1Button1", p1Button1);
  f("p1Button2", p1Button2);
  f("p2Button1", p2Button1);
  f("p2Button2", p2Button2);
}
