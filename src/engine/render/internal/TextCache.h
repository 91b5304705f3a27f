#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/TextAlignment.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class Content;

/// Lines of text rendered white through SDL_ttf (colour is applied when drawing), kept until
/// the text, font, size or wrap width changes and they go unused for a while.
class TextCache {
 public:
  /// Views into the caller's strings, so that asking for a cached text copies nothing.
  struct Request {
    std::string_view font;  // file name in assets/fonts
    int pixelSize = 0;
    int outlinePixels = 0;  // > 0: the outline around the glyphs instead of the glyphs
    int wrapPixels = 0;     // 0: break lines only at "\n"
    HorizontalAlignment alignment = HorizontalAlignment::left;
    std::string_view text;
  };
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, const Content& content);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The rendered text; null for empty text or a font that cannot load (logged once).
  const Raster* Get(const Request& request);
  /// Texts rendered into textures so far.
  int RenderCount() const { return renderCount_; }
  /// Counts a frame; text unused for a few seconds is freed.
  void EndFrame();

 private:
  /// A request with strings of its own, as the map keeps it.
  struct Key {
    std::string font;
    int pixelSize, outlinePixels, wrapPixels;
    HorizontalAlignment alignment;
    std::string text;
  };
  /// Orders keys and requests alike, so that a request finds its key without building one.
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Fields(a) < Fields(b);
    }
    template <class R>
    static auto Fields(const R& r) {
      return std::tuple(std::string_view(r.font), r.pixelSize, r.outlinePixels, r.wrapPixels, r.alignment,
                        std::string_view(r.text));
    }
  };

  /// One open font per file, set to the size asked for; a file that would not open is tried
  /// again a while later (the process may have run out of file handles for a moment).
  TTF_Font* Font(const std::string& file, int pixelSize);
  TTF_Font* Open(const std::string& file, int pixelSize);
  Raster Render(const Request& request);

  SDL_Renderer* renderer_;
  const Content& content_;
  bool ttfStarted_ = false;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0;  // the size it is set to now
  };
  std::map<std::string, OpenFont, std::less<>> fonts_;
  std::map<std::string, int64_t, std::less<>> failedFonts_;  // the frame each last failed to open
  std::map<Key, Raster, KeyOrder> rasters_;
  int64_t frame_ = 0;
  int renderCount_ = 0;
};

}  // namespace eng
