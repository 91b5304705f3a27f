#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/LayoutSpace.h"
#include "engine/render/Rect.h"
#include "engine/render/internal/SpriteCache.h"

struct SDL_Color;
struct SDL_Texture;

namespace eng {

class Content;
class SdlWindow;
class TextCache;

/// Draws quads in output pixels as triangles, so rotation, shear and mirroring are exact.
/// Quads that share a texture and follow each other go out in one batch. A frame is collected
/// first and sent only when it differs from the one on screen: drawing a full window in software
/// costs far more than comparing two lists, and an idle menu draws the same frame over and over.
class Painter {
 public:
  /// Corners of an image in output pixels: its top-left, top-right, bottom-right and bottom-left.
  using Quad = std::array<Vec2, 4>;

  Painter(SdlWindow& window, const Content& content);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Starts a frame cleared to the colour.
  void BeginFrame(Color clear);
  /// Shows the frame, unless it is the very one the window shows already.
  void EndFrame();
  /// Frames sent to the window so far.
  int64_t FramesShown() const { return framesShown_; }

  /// Where the 1920x1080 layout lies in the output.
  const LayoutSpace& Layout() const { return layout_; }
  SpriteCache& Sprites() { return *sprites_; }
  TextCache& Texts() { return *texts_; }

  /// A sprite out of the output is not drawn; it is rasterised off the frame thread, for when
  /// it comes into view.
  void DrawSprite(const std::string& sprite, const Quad& corners, Color tint);
  /// Notes a sprite about to be drawn, so that those a frame shows for the first time are
  /// rasterised together by RasteriseForeseen rather than one after another.
  void Foresee(const std::string& sprite, const Quad& corners, Color tint);
  void RasteriseForeseen();
  void DrawTexture(SDL_Texture* texture, const Quad& corners, Color tint);
  void FillQuad(const Quad& corners, Color color);
  /// Limits drawing to a rectangle in output pixels; none draws everywhere.
  void SetClip(const std::optional<Rect>& pixels);

 private:
  /// The quad's size on screen; nothing when it is invisible or wholly outside the output.
  std::optional<Vec2> ShownSize(const Quad& corners, Color tint) const;
  /// Whether any of the quad lies in the output.
  bool InOutput(const Quad& corners) const;
  /// A part of an image from `from` to `to`, as fractions of its width or its height.
  struct Span {
    float from, to;
  };
  void AddSprite(const SpriteCache::Texture& texture, const Quad& corners, Color tint, Vec2 shownSize);
  /// A see-through tint always blends. SDL's software renderer gets large quads in tiles.
  void Add(SDL_Texture* texture, const Quad& corners, Color tint, bool blend, Span rows);
  /// Two triangles of the current batch, over those columns and rows of its texture.
  void AddQuad(const Quad& corners, SDL_Color color, Span columns, Span rows);
  /// The textures the caches made so far: a new one may sit where a freed one was.
  int TexturesMade() const;
  struct DrawList;
  /// Clears, draws the frame's batches and shows them.
  void Send(const DrawList& frame);

  SdlWindow& window_;
  LayoutSpace layout_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<DrawList> frame_;  // being collected
  std::unique_ptr<DrawList> shown_;  // on screen
  std::optional<Rect> clip_;
  int64_t framesShown_ = 0;
  bool software_ = false;  // SDL's own software renderer draws
};

}  // namespace eng
