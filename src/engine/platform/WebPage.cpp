/*
 * Hands an address to the desktop's handler through SDL, once its scheme has been checked. The
 * check comes before the headless branch, so a refused address gives false in both modes.
 */
#include "engine/platform/WebPage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values, so a char above 0x7F must become
           // unsigned first.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

/// Only web addresses with something after the scheme: no file://, javascript: or local programs.
bool IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

}  // namespace

bool OpenWebPage(const std::string& url, bool headless) {
  if (!IsWebAddress(url)) {
    LogWarning("Refused to open \"" + url + "\": it is not an http:// or https:// web address");
    return false;
  }
  if (headless) {
    LogInfo("Headless run: would open the web page " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("Cannot open the web page " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
