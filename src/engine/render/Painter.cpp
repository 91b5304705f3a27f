/*
 * Turns sprites, textures and plain quads into batched SDL geometry. Each draw call ends in Add,
 * which gathers vertices while texture and translucency stay the same; Flush sends them to the
 * renderer. Drawing belongs between BeginFrame, which resets the clip and clears, and EndFrame,
 * which flushes, closes the caches' frame and presents. Changing the clip flushes as well, so draw
 * order and clipping hold across batches.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/SdlWindow.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

namespace eng {

namespace {
// Clamped first so that out-of-range tints cannot wrap around in eight bits; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
// Edge lengths rather than the bounding box, so a rotated quad keeps its true width (corner 0 to
// 1) and height (corner 0 to 3).
Vec2 SizeOf(const Painter::Quad& c) { return {Vec2::Distance(c[0], c[1]), Vec2::Distance(c[0], c[3])}; }
}  // namespace

struct Painter::Batch {
  SDL_Texture* texture = nullptr;
  bool translucent = false;  // some quad is tinted see-through: opaque textures blend for it
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

Painter::Painter(SdlWindow& window, const Content& content)
    : window_(window),
      layout_(window.Layout()),
      sprites_(std::make_unique<SpriteCache>(window.NativeRenderer(), content)),
      texts_(std::make_unique<TextCache>(window.NativeRenderer(), content)),
      batch_(std::make_unique<Batch>()) {}

Painter::~Painter() = default;

void Painter::BeginFrame(Color clear) {
  window_.BeginFrame();
  layout_ = window_.Layout();
  SDL_Renderer* renderer = window_.NativeRenderer();
  // Cleared directly, since SetClip returns early when clip_ already holds no value.
  SDL_RenderSetClipRect(renderer, nullptr);
  clip_.reset();
  SDL_SetRenderDrawColor(renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderClear(renderer);
}

void Painter::EndFrame() {
  // The batch holds bare texture pointers, so it is drawn before the caches end their frame.
  Flush();
  SetClip(std::nullopt);
  sprites_->EndFrame();
  texts_->EndFrame();
  window_.Present();
}

// What lies wholly outside the output is neither rasterised nor drawn.
std::optional<Vec2> Painter::ShownSize(const Quad& c, Color tint) const {
  if (tint.a <= 0) return std::nullopt;
  const Vec2 output = window_.OutputSize();
  // Tests the enclosing rectangle, so a rotated quad whose box merely touches the output still
  // counts as shown. The size returned is that of the whole quad, not of its visible part.
  const Rect shown = Rect::Intersect(Rect::Enclosing(c), {0, 0, output.x, output.y});
  if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
  return SizeOf(c);
}

void Painter::DrawSprite(const std::string& sprite, const Quad& c, Color tint) {
  if (auto size = ShownSize(c, tint)) {
    if (SDL_Texture* texture = sprites_->Get(sprite, *size)) Add(texture, c, tint);
  } else if (tint.a > 0) {
    // Off-screen but not fully transparent: the cache is told the sprite and its size, and nothing
    // is drawn.
    sprites_->Anticipate(sprite, SizeOf(c));
  }
}

void Painter::Foresee(const std::string& sprite, const Quad& c, Color tint) {
  if (auto size = ShownSize(c, tint)) sprites_->Foresee(sprite, *size);
}

void Painter::RasteriseForeseen() { sprites_->RasteriseForeseen(); }

void Painter::DrawTexture(SDL_Texture* texture, const Quad& corners, Color tint) {
  if (texture && tint.a > 0) Add(texture, corners, tint);
}

void Painter::FillQuad(const Quad& corners, Color color) {
  if (color.a > 0) Add(nullptr, corners, color);
}

void Painter::Add(SDL_Texture* texture, const Quad& c, Color tint) {
  const bool translucent = tint.a < 1;
  // One draw call has one texture and one blend mode, so a change in either sends the queued quads
  // first. An empty batch makes this harmless.
  if (texture != batch_->texture || translucent != batch_->translucent) Flush();
  batch_->texture = texture;
  batch_->translucent = translucent;
  static constexpr float U[4] = {0, 1, 1, 0}, V[4] = {0, 0, 1, 1};
  SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  int first = static_cast<int>(batch_->vertices.size());
  for (int i = 0; i < 4; ++i) batch_->vertices.push_back({{c[i].x, c[i].y}, color, {U[i], V[i]}});
  // Two triangles sharing the diagonal from corner 0 to corner 2. For the second quad in a batch
  // first is 4, giving 4, 5, 6 and 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) batch_->indices.push_back(first + i);
}

void Painter::Flush() {
  if (!batch_->indices.empty()) {
    // Opaque sprites are drawn without blending (cheaper where pixels are filled in software),
    // except when a tint makes them see-through.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (batch_->texture) SDL_GetTextureBlendMode(batch_->texture, &mode);
    // Only a texture set to no blending needs the switch; one with another mode keeps it.
    const bool blendForTint = batch_->translucent && mode == SDL_BLENDMODE_NONE;
    if (blendForTint) SDL_SetTextureBlendMode(batch_->texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(window_.NativeRenderer(), batch_->texture, batch_->vertices.data(),
                       static_cast<int>(batch_->vertices.size()), batch_->indices.data(),
                       static_cast<int>(batch_->indices.size()));
    // The mode belongs to the texture, not the draw call, so it is put back for later opaque
    // batches.
    if (blendForTint) SDL_SetTextureBlendMode(batch_->texture, SDL_BLENDMODE_NONE);
  }
  // Texture and translucency stay set; Add overwrites them before queuing the next quad.
  batch_->vertices.clear();
  batch_->indices.clear();
}

void Painter::SetClip(const std::optional<Rect>& pixels) {
  // An unchanged clip costs nothing and lets the current batch keep growing.
  if (pixels == clip_) return;
  // Queued quads were added under the old clip and must be drawn with it.
  Flush();
  clip_ = pixels;
  if (!pixels) {
    SDL_RenderSetClipRect(window_.NativeRenderer(), nullptr);
    return;
  }
  // Rounded outwards so partly covered pixels stay visible: x 10.4 with width 5.2 spans pixels 10
  // to 16.
  int x0 = static_cast<int>(std::floor(pixels->x)), y0 = static_cast<int>(std::floor(pixels->y));
  int x1 = static_cast<int>(std::ceil(pixels->x + pixels->width)),
      y1 = static_cast<int>(std::ceil(pixels->y + pixels->height));
  // An empty rectangle would switch clipping off in SDL; keep one pixel outside the output instead.
  SDL_Rect rect = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(window_.NativeRenderer(), &rect);
}

}  // namespace eng
