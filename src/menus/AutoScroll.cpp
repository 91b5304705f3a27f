/*
 * Sets the scroll view's vertical position to 0 on each update, so growing content is followed and
 * scrolling by hand is overridden.
 */
#include "menus/AutoScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/ScrollView.h"

TB_REGISTER_COMPONENT(AutoScroll);

void AutoScroll::Start() {
  if (!scrollRect) scrollRect = GetComponent<eng::ScrollView>();
}

void AutoScroll::Update() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

void AutoScroll::Reflect(eng::Fields& f) { f("scrollRect", scrollRect); }
