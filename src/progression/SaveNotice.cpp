#include "progression/SaveNotice.h"

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Show(const std::string& message) {
  if (TB_CHECK(text, "SaveNotice on \"" + gameObject().name + "\" has no text")) text->text = message;
  // Real time: a paused or slowed fight must not keep the card up.
  Invoke([this] { eng::Destroy(&gameObject()); }, showSeconds, eng::TimeBase::real);
}

void SaveNotice::Reflect(eng::Fields& f) {
  f("text", text);
  f("showSeconds", showSeconds);
}
