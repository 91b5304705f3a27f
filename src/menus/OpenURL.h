#pragma once
#include <string>

#include "engine/core/Component.h"

/// A button that opens a web page in the browser; only http and https addresses are opened.
class OpenURL : public eng::Component {
  TB_COMPONENT(OpenURL)
 public:
  std::string url;

  /// True when the page was handed to the browser.
  bool Open();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
