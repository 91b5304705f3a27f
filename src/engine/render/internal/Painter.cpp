#include "engine/render/internal/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/internal/SdlWindow.h"
#include "engine/render/internal/SpriteCache.h"
#include "engine/render/internal/TextCache.h"

namespace eng {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
Vec2 SizeOf(const Painter::Quad& c) { return {Vec2::Distance(c[0], c[1]), Vec2::Distance(c[0], c[3])}; }

void ApplyClip(SDL_Renderer* renderer, const std::optional<Rect>& pixels) {
  if (!pixels) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(pixels->x)), y0 = static_cast<int>(std::floor(pixels->y));
  int x1 = static_cast<int>(std::ceil(pixels->x + pixels->width)),
      y1 = static_cast<int>(std::ceil(pixels->y + pixels->height));
  // An empty rectangle would switch clipping off in SDL; keep one pixel outside the output instead.
  SDL_Rect rect = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer, &rect);
}

// Bit for bit: a corner moved by any amount, however small, is drawn again.
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

/// SDL's software renderer (2.26) works out a triangle's texels with sums in 32 bits: a texel
/// coordinate times eight times the triangle's area in pixels. Past 2^31 they wrap and it reads
/// far outside the texture (a hill band 2600 pixels wide crashed it). Its edge sums grow with
/// the square of an edge too. There a quad goes out as tiles small enough for both, with a
/// margin of two for its rounding of corners to whole pixels.
Vec2 SoftwareTiles(const Painter::Quad& c, int largestTexelSide) {
  constexpr float LONGEST_TILE_SIDE = 1024, TEXEL_AREA_LIMIT = 1 << 28;
  const float side =
      std::min(LONGEST_TILE_SIDE, std::sqrt(TEXEL_AREA_LIMIT / static_cast<float>(std::max(largestTexelSide, 1))));
  const float across = std::max(Vec2::Distance(c[0], c[1]), Vec2::Distance(c[3], c[2]));
  const float down = std::max(Vec2::Distance(c[0], c[3]), Vec2::Distance(c[1], c[2]));
  return {std::max(1.0f, std::ceil(across / side)), std::max(1.0f, std::ceil(down / side))};
}

int LargestSide(SDL_Texture* texture) {
  int w = 1, h = 1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return std::max(w, h);
}

/// A quad's box in output pixels while it stands upright: edges along the axes, its image's
/// top at the top (mirrored or not).
struct Upright {
  float left, top, right, bottom;
};

std::optional<Upright> UprightBox(const SDL_Vertex* q) {
  const SDL_FPoint &a = q[0].position, &b = q[1].position, &c = q[2].position, &d = q[3].position;
  if (a.y != b.y || d.y != c.y || a.x != d.x || b.x != c.x || !(a.y < d.y)) return std::nullopt;
  return Upright{std::min(a.x, b.x), a.y, std::max(a.x, b.x), d.y};
}

/// Moves the quad's top (or bottom) edge to y, its image with it, so that what stays shows as before.
void MoveEdge(SDL_Vertex* q, bool top, float y) {
  const float from = q[0].position.y, to = q[3].position.y, f = (y - from) / (to - from);
  for (int i : {0, 1}) {
    SDL_Vertex &upper = q[i], &lower = q[3 - i];
    SDL_Vertex& moved = top ? upper : lower;
    moved.tex_coord.y = upper.tex_coord.y + (lower.tex_coord.y - upper.tex_coord.y) * f;
    moved.position.y = y;
  }
}

/// Cuts off the part of the upright quad that the box hides, when it hides the quad's whole
/// width within the output and reaches past its top or its bottom there.
void CutHiddenPart(SDL_Vertex* q, const Upright& hider, Vec2 output) {
  const std::optional<Upright> box = UprightBox(q);
  if (!box || hider.left > std::max(box->left, 0.0f) || hider.right < std::min(box->right, output.x)) return;
  const float shownTop = std::max(box->top, 0.0f), shownBottom = std::min(box->bottom, output.y);
  const bool coversTop = hider.top <= shownTop, coversBottom = hider.bottom >= shownBottom;
  if (coversTop && coversBottom) {
    MoveEdge(q, false, box->top);  // nothing of it shows: no height left to fill
  } else if (coversBottom && hider.top < box->bottom) {
    MoveEdge(q, false, hider.top);
  } else if (coversTop && hider.bottom > box->top) {
    MoveEdge(q, true, hider.bottom);
  }
}

// Weighted both ways, so that 0 and 1 give the ends exactly and parts meet without a seam.
template <class T>
T Along(T from, T to, float f) {
  return from * (1 - f) + to * f;
}

}  // namespace

/// What one frame draws, in order: runs of quads that share a texture, a tint's translucency
/// and a clip go out as one batch.
struct Painter::DrawList {
  struct Batch {
    SDL_Texture* texture;
    bool blend;  // false where nothing behind shows through
    std::optional<Rect> clip;
    size_t firstVertex, vertexCount;
    size_t firstIndex, indexCount;  // indices count from the batch's first vertex
    bool operator==(const Batch&) const = default;
  };
  Color clear;
  Vec2 outputSize;
  int texturesMade = 0;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  mutable std::vector<SDL_Vertex> sent;  // the vertices as sent
  struct Hider {
    Upright box;
    size_t firstVertex;
  };
  mutable std::vector<Hider> hiders;

  void Begin(Color clearColour, Vec2 output) {
    clear = clearColour;
    outputSize = output;
    vertices.clear();
    indices.clear();
    batches.clear();
  }
  bool SameAs(const DrawList& o) const {
    return clear == o.clear && outputSize == o.outputSize && texturesMade == o.texturesMade && batches == o.batches &&
           indices == o.indices && SameVertices(vertices, o.vertices);
  }
  // Software GL fills every pixel of every quad, and a fight's hills stack five deep over its
  // sky: what a later large opaque upright quad hides of an earlier upright one is cut off. The
  // list keeps the quads whole, so that any move is still told from the last frame.
  // SDL's software renderer cuts positions to whole pixels, an axis-aligned quad's left edge and
  // its width each on their own, which opens a gap of a pixel between neighbours; whole corners
  // close it.
  const std::vector<SDL_Vertex>& Sent(bool wholePixels) const {
    sent = vertices;
    CutHidden();
    if (wholePixels)
      for (SDL_Vertex& v : sent) v.position = {std::round(v.position.x), std::round(v.position.y)};
    return sent;
  }
  void CutHidden() const {
    constexpr float SMALLEST_HIDER_PIXELS = 256 * 256;
    hiders.clear();
    for (const Batch& batch : batches) {
      if (batch.blend || batch.clip) continue;
      for (size_t v = batch.firstVertex; v < batch.firstVertex + batch.vertexCount; v += 4)
        if (std::optional<Upright> box = UprightBox(&sent[v]);
            box && (box->right - box->left) * (box->bottom - box->top) >= SMALLEST_HIDER_PIXELS)
          hiders.push_back({*box, v});
    }
    for (const Hider& hider : hiders)
      for (size_t v = 0; v < hider.firstVertex; v += 4) CutHiddenPart(&sent[v], hider.box, outputSize);
  }
  void Draw(SDL_Renderer* renderer, const Batch& batch, const std::vector<SDL_Vertex>& sent) const {
    if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, batch.texture, sent.data() + batch.firstVertex, static_cast<int>(batch.vertexCount),
                       indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
  }
};

Painter::Painter(SdlWindow& window, const Content& content)
    : window_(window),
      layout_(window.Layout()),
      sprites_(std::make_unique<SpriteCache>(window.NativeRenderer(), content)),
      texts_(std::make_unique<TextCache>(window.NativeRenderer(), content)),
      frame_(std::make_unique<DrawList>()),
      shown_(std::make_unique<DrawList>()) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(window.NativeRenderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Painter::~Painter() = default;

void Painter::BeginFrame(Color clear) {
  window_.ReadOutputSize();
  layout_ = window_.Layout();
  clip_.reset();
  frame_->Begin(clear, window_.OutputSize());
}

// Sent before the caches count the frame: that may free textures the frame draws.
void Painter::EndFrame() {
  frame_->texturesMade = TexturesMade();
  const bool lost = window_.TakeShownFrameLost();
  if (framesShown_ == 0 || lost || !frame_->SameAs(*shown_)) {
    Send(*frame_);
    std::swap(frame_, shown_);
    ++framesShown_;
  } else {
    window_.KeepShownFrame();
  }
  sprites_->EndFrame();
  texts_->EndFrame();
}

int Painter::TexturesMade() const { return sprites_->RasterCount() + texts_->RenderCount(); }

void Painter::Send(const DrawList& frame) {
  window_.BeginFrame();
  SDL_Renderer* renderer = window_.NativeRenderer();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, Channel(frame.clear.r), Channel(frame.clear.g), Channel(frame.clear.b), 255);
  SDL_RenderClear(renderer);
  const std::vector<SDL_Vertex>& sent = frame.Sent(software_);
  std::optional<Rect> clip;
  for (const DrawList::Batch& batch : frame.batches) {
    if (batch.clip != clip) {
      clip = batch.clip;
      ApplyClip(renderer, clip);
    }
    frame.Draw(renderer, batch, sent);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  window_.Present();
}

// What lies wholly outside the output is neither rasterised nor drawn.
std::optional<Vec2> Painter::ShownSize(const Quad& c, Color tint) const {
  if (tint.a <= 0 || !InOutput(c)) return std::nullopt;
  return SizeOf(c);
}

bool Painter::InOutput(const Quad& c) const {
  const Vec2 output = window_.OutputSize();
  const Rect shown = Rect::Intersect(Rect::Enclosing(c), {0, 0, output.x, output.y});
  return shown.width > 0 && shown.height > 0;
}

void Painter::DrawSprite(const std::string& sprite, const Quad& c, Color tint) {
  if (auto size = ShownSize(c, tint)) {
    if (SpriteCache::Texture texture = sprites_->Get(sprite, *size); texture.texture)
      AddSprite(texture, c, tint, *size);
  } else if (tint.a > 0) {
    sprites_->Anticipate(sprite, SizeOf(c));
  }
}

void Painter::Foresee(const std::string& sprite, const Quad& c, Color tint) {
  if (auto size = ShownSize(c, tint)) sprites_->Foresee(sprite, *size);
}

void Painter::RasteriseForeseen() { sprites_->RasteriseForeseen(); }

void Painter::DrawTexture(SDL_Texture* texture, const Quad& corners, Color tint) {
  if (texture && tint.a > 0) Add(texture, corners, tint, true, {0, 1});
}

void Painter::FillQuad(const Quad& corners, Color color) {
  if (color.a > 0) Add(nullptr, corners, color, true, {0, 1});
}

// Software GL fills a pixel without blending faster, as it need not read what lies below; a
// large sprite's opaque band (a hill below its ridge) is drawn so, its edges blend.
// Small sprites are not worth the extra batches.
void Painter::AddSprite(const SpriteCache::Texture& texture, const Quad& c, Color tint, Vec2 shownSize) {
  constexpr float SMALLEST_SPLIT_PIXELS = 256 * 256;
  const float from = texture.opaqueFrom, to = texture.opaqueTo;
  const bool whole = from == 0 && to == 1;
  const bool split =
      tint.a >= 1 && to > from && (whole || shownSize.x * shownSize.y * (to - from) >= SMALLEST_SPLIT_PIXELS);
  if (!split) return Add(texture.texture, c, tint, true, {0, 1});
  if (from > 0) Add(texture.texture, c, tint, true, {0, from});
  Add(texture.texture, c, tint, false, {from, to});
  if (to < 1) Add(texture.texture, c, tint, true, {to, 1});
}

void Painter::Add(SDL_Texture* texture, const Quad& c, Color tint, bool blend, Span rows) {
  DrawList& frame = *frame_;
  blend = blend || tint.a < 1;
  const DrawList::Batch* last = frame.batches.empty() ? nullptr : &frame.batches.back();
  if (!last || last->texture != texture || last->blend != blend || last->clip != clip_)
    frame.batches.push_back({texture, blend, clip_, frame.vertices.size(), 0, frame.indices.size(), 0});
  const Quad band = {Along(c[0], c[3], rows.from), Along(c[1], c[2], rows.from), Along(c[1], c[2], rows.to),
                     Along(c[0], c[3], rows.to)};
  const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  if (!software_) return AddQuad(band, color, {0, 1}, rows);
  const Vec2 tiles = SoftwareTiles(band, LargestSide(texture));
  // Tiles that share a corner work it out the same way, so that they meet without a seam.
  auto point = [&](float column, float row) {
    const float down = row / tiles.y;
    return Along(Along(band[0], band[3], down), Along(band[1], band[2], down), column / tiles.x);
  };
  for (float row = 0; row < tiles.y; ++row)
    for (float column = 0; column < tiles.x; ++column) {
      const Quad tile = {point(column, row), point(column + 1, row), point(column + 1, row + 1),
                         point(column, row + 1)};
      if (!InOutput(tile)) continue;
      AddQuad(tile, color, {column / tiles.x, (column + 1) / tiles.x},
              {Along(rows.from, rows.to, row / tiles.y), Along(rows.from, rows.to, (row + 1) / tiles.y)});
    }
}

void Painter::AddQuad(const Quad& corners, SDL_Color color, Span columns, Span rows) {
  DrawList& frame = *frame_;
  DrawList::Batch& batch = frame.batches.back();
  const float U[4] = {columns.from, columns.to, columns.to, columns.from},
              V[4] = {rows.from, rows.from, rows.to, rows.to};
  const int first = static_cast<int>(batch.vertexCount);
  for (int i = 0; i < 4; ++i) frame.vertices.push_back({{corners[i].x, corners[i].y}, color, {U[i], V[i]}});
  for (int i : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + i);
  batch.vertexCount += 4;
  batch.indexCount += 6;
}

void Painter::SetClip(const std::optional<Rect>& pixels) { clip_ = pixels; }

}  // namespace eng
