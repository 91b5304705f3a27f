/*
 * Turns text into white textures and keeps them for as long as they are asked for. Get looks a
 * request up and on a miss goes through Render, Font and Open, which share one open font per file
 * and change its size as needed. The frame counter that EndFrame advances dates both the last use
 * of a texture and the last failure of a font, so without that call nothing is freed and no failed
 * font is tried again.
 */
#include "engine/render/internal/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/internal/UnusedTextures.h"

namespace eng {

namespace {
// A text last used in frame 100 is still there at 400 and goes at 401.
constexpr int64_t FRAMES_KEPT_UNUSED = 300;
// A font that failed in frame 50 is tried again from frame 350.
constexpr int64_t FRAMES_BEFORE_REOPENING = 300;

int TtfAlignment(HorizontalAlignment a) {
  switch (a) {
    case HorizontalAlignment::center: return TTF_WRAPPED_ALIGN_CENTER;
    case HorizontalAlignment::right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const Content& content) : renderer_(renderer), content_(content) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) LogError(std::string("no text: ") + TTF_GetError());
}

TextCache::~TextCache() {
  // SDL frees a renderer's textures along with it, so the cache must go before its renderer. Fonts
  // have to be closed before TTF_Quit.
  for (auto& [key, raster] : rasters_) SDL_DestroyTexture(raster.texture);
  for (auto& [file, open] : fonts_) TTF_CloseFont(open.font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(const std::string& file, int pixelSize) {
  if (!ttfStarted_) return nullptr;
  auto found = fonts_.find(file);
  if (found == fonts_.end()) {
    TTF_Font* opened = Open(file, pixelSize);
    if (!opened) return nullptr;
    found = fonts_.emplace(file, OpenFont{opened, pixelSize}).first;
  }
  OpenFont& open = found->second;
  if (open.pixelSize != pixelSize) {
    // On failure the noted size stays as it was, so the next call for this size tries again.
    if (TTF_SetFontSize(open.font, pixelSize) != 0) return nullptr;
    open.pixelSize = pixelSize;
  }
  return open.font;
}

TTF_Font* TextCache::Open(const std::string& file, int pixelSize) {
  const auto failed = failedFonts_.find(file);
  if (failed != failedFonts_.end() && frame_ - failed->second < FRAMES_BEFORE_REOPENING) return nullptr;
  TTF_Font* font = nullptr;
  if (Content::SafeName(file) && content_.Holds(content_.FontPath(file)))
    font = TTF_OpenFont(content_.FontPath(file).string().c_str(), pixelSize);
  if (font) {
    failedFonts_.erase(file);
    return font;
  }
  // Only the first failure is logged; later ones just move the frame on. A successful open clears
  // the entry, so a new failure would be logged again.
  if (failed == failedFonts_.end()) LogWarning("cannot load font \"" + file + "\": " + TTF_GetError());
  failedFonts_.insert_or_assign(file, frame_);
  return nullptr;
}

TextCache::Raster TextCache::Render(const Request& r) {
  TTF_Font* font = Font(std::string(r.font), r.pixelSize);
  if (!font) return {};
  TTF_SetFontOutline(font, r.outlinePixels);
  TTF_SetFontWrappedAlign(font, TtfAlignment(r.alignment));
  const std::string text(r.text);  // the library wants it ended by a zero
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(r.wrapPixels));
  // The outline is a setting of the shared font, so it is put back even when rendering failed.
  TTF_SetFontOutline(font, 0);
  if (!surface) return {};
  Raster raster{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (raster.texture) SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
  return raster;
}

const TextCache::Raster* TextCache::Get(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  auto it = rasters_.find(request);
  if (it == rasters_.end()) {
    Raster raster = Render(request);
    // A failure is not cached: the next Get for this text renders again.
    if (!raster.texture) return nullptr;
    ++renderCount_;
    Key key{std::string(request.font), request.pixelSize, request.outlinePixels,
            request.wrapPixels,        request.alignment, std::string(request.text)};
    it = rasters_.emplace(std::move(key), raster).first;
  }
  it->second.lastUsed = frame_;
  // Map entries stay where they are as others come and go, so the pointer holds until EndFrame
  // drops this one.
  return &it->second;
}

void TextCache::EndFrame() {
  ++frame_;
  UnusedTextures::Drop(rasters_, frame_, FRAMES_KEPT_UNUSED, SDL_DestroyTexture);
}

}  // namespace eng
