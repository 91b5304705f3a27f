/*
 * Hands the url and the engine's headless option to the page opener and returns its answer.
 */
#include "menus/OpenURL.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/platform/WebPage.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(OpenURL);

bool OpenURL::Open() { return eng::OpenWebPage(url, eng::Engine::Current().Options().headless); }

void OpenURL::Reflect(eng::Fields& f) {
  f("url", url);
  // The lambda discards the bool that Open returns.
  f.Action("Open", [](eng::Component& c, const eng::Json&) { static_cast<OpenURL&>(c).Open(); });
}
