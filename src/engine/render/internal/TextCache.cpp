#include "engine/render/internal/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/internal/UnusedTextures.h"

namespace eng {

namespace {
constexpr int64_t FRAMES_KEPT_UNUSED = 300;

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
  for (auto& [key, raster] : rasters_) SDL_DestroyTexture(raster.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(const std::string& file, int pixelSize) {
  if (!ttfStarted_ || failedFonts_.count(file)) return nullptr;
  TTF_Font*& font = fonts_[{file, pixelSize}];
  if (!font) {
    if (Content::SafeName(file) && content_.Holds(content_.FontPath(file)))
      font = TTF_OpenFont(content_.FontPath(file).string().c_str(), pixelSize);
    if (!font) {
      LogWarning("cannot load font \"" + file + "\": " + TTF_GetError());
      fonts_.erase({file, pixelSize});  // `font` refers into the entry: it is not read after this
      failedFonts_.insert(file);
      return nullptr;
    }
  }
  return font;
}

TextCache::Raster TextCache::Render(const Request& r) {
  TTF_Font* font = Font(std::string(r.font), r.pixelSize);
  if (!font) return {};
  TTF_SetFontOutline(font, r.outlinePixels);
  TTF_SetFontWrappedAlign(font, TtfAlignment(r.alignment));
  const std::string text(r.text);  // the library wants it ended by a zero
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(r.wrapPixels));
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
    if (!raster.texture) return nullptr;
    ++renderCount_;
    Key key{std::string(request.font), request.pixelSize, request.outlinePixels,
            request.wrapPixels,        request.alignment, std::string(request.text)};
    it = rasters_.emplace(std::move(key), raster).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void TextCache::EndFrame() {
  ++frame_;
  UnusedTextures::Drop(rasters_, frame_, FRAMES_KEPT_UNUSED, SDL_DestroyTexture);
}

}  // namespace eng
