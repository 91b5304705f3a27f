#pragma once
#include <string>

namespace eng {

/// Opens an http:// or https:// page in the user's browser; any other address is refused with a
/// logged message. Headless runs have no browser to show, so they only log the address.
/// Returns true when the page was opened (or, headless, would have been).
bool OpenWebPage(const std::string& url, bool headless);

}  // namespace eng
