#include "engine/render/Renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/core/EngineOptions.h"
#include "engine/core/internal/SortByOrder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/internal/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/internal/Painter.h"
#include "engine/render/internal/SpriteMetrics.h"
#include "engine/render/internal/SpriteRasteriser.h"

namespace eng {

namespace {

const Color NO_CAMERA_BACKGROUND{0, 0, 0, 1};

/// The world matrix an object is drawn with: a body, and everything hanging below it, at the
/// pose interpolated between the last two physics steps, so motion stays smooth at any frame rate.
Affine2 DrawMatrix(const GameObject& object, const PhysicsWorld& physics, float alpha) {
  for (const GameObject* o = &object; o; o = o->transform().Parent()) {
    Vec2 position;
    float degrees = 0;
    if (!physics.InterpolatedPose(*o, alpha, &position, &degrees)) continue;
    const Transform& body = o->transform();
    Affine2 stepped = Affine2::FromTRS(body.Position().XY(), body.Rotation(), {1, 1});
    Affine2 correction = Affine2::FromTRS(position, degrees, {1, 1}) * stepped.Inverse();
    return correction * object.transform().WorldMatrix();
  }
  return object.transform().WorldMatrix();
}

/// The corners of a rectangle in a y-up frame, in the painter's order (image top-left first).
Painter::Quad UpwardCorners(const Rect& r, const Affine2& toPixels, bool flipX) {
  auto c = r.Corners(toPixels);  // lower-left first
  return flipX ? Painter::Quad{c[2], c[3], c[0], c[1]} : Painter::Quad{c[3], c[2], c[1], c[0]};
}

/// Rasters come and go in blocks of megabytes, several at once when a frame shows many sprites
/// for the first time. Left to itself, the C library raises its threshold for giving such blocks
/// mappings of their own once the first is freed, and keeps the later ones in heaps that never
/// shrink (30 MB more held in a fight at 1920x1080); held fixed, every freed raster goes back.
void ReturnFreedRastersToTheSystem() {
  constexpr int LARGE_BLOCK = 1 << 20;
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK) == 1;
  (void)fixed;
}

}  // namespace

Renderer::Renderer(const EngineOptions& options, const Content& content)
    : content_(content),
      window_(std::make_unique<SdlWindow>(options)),
      painter_(std::make_unique<Painter>(*window_, content)) {
  ReturnFreedRastersToTheSystem();
  if (!options.offscreen) SetWindowIcon();
}

// Through the sprite checks (a regular file of at most 1 MB inside the content, with a size),
// and drawn at a small size whatever size the file claims.
void Renderer::SetWindowIcon() {
  constexpr float ICON_PIXELS = 64;
  const SpriteMetrics::Info* icon = SpriteMetrics::Find(content_, "ui/icon");
  if (!icon) return;
  const float scale = ICON_PIXELS / std::max(icon->pixels.x, icon->pixels.y);
  const int width = std::max(1, static_cast<int>(std::lround(icon->pixels.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(icon->pixels.y * scale)));
  if (SDL_Surface* surface = SpriteRasteriser::Rasterise(icon->file, width, height)) {
    window_->SetIcon(surface);
    SDL_FreeSurface(surface);
  }
}

Renderer::~Renderer() = default;

bool Renderer::PumpEvents(Input& input) { return window_->PumpEvents(input); }
bool Renderer::WindowFailed() const { return window_->OpenFailed(); }

bool Renderer::SaveScreenshot(const std::string& file, std::string* error) {
  return window_->SaveScreenshot(file, error);
}

int64_t Renderer::FramesShown() const { return painter_->FramesShown(); }

double Renderer::SecondsInPresent() const { return window_->SecondsInPresent(); }

void Renderer::DrawWorld(Scene& scene, PhysicsWorld& physics, float alpha) {
  Camera* camera = Camera::MainIn(scene);
  painter_->BeginFrame(camera ? camera->backgroundColor : NO_CAMERA_BACKGROUND);
  if (camera) {
    Affine2 worldToPixels = painter_->Layout().ToPixelsMatrix() * camera->WorldToScreenMatrix();
    DrawSprites(scene, physics, alpha, worldToPixels);
    DrawParticles(scene, physics, alpha, worldToPixels);
  }
}

void Renderer::Present() { painter_->EndFrame(); }

void Renderer::DrawSprites(const Scene& scene, const PhysicsWorld& physics, float alpha, const Affine2& worldToPixels) {
  sorted_.clear();
  scene.ForEachObjectOfType<SpriteRenderer>([this](const SpriteRenderer* s) {
    if (s->Enabled() && !s->sprite.Empty()) sorted_.push_back({s->sortingOrder, sorted_.size(), s, {}});
  });
  SortByOrder(sorted_);  // ties keep creation order
  // Sprites seen for the first time (all of them at start-up) are rasterised together first.
  for (Sorted& entry : sorted_) {
    const SpriteRenderer* s = entry.sprite;
    Affine2 toPixels = worldToPixels * DrawMatrix(s->gameObject(), physics, alpha);
    entry.corners = UpwardCorners(s->LocalRect(), toPixels, s->flipX);
    painter_->Foresee(s->sprite.name, entry.corners, s->color);
  }
  painter_->RasteriseForeseen();
  for (const Sorted& entry : sorted_)
    painter_->DrawSprite(entry.sprite->sprite.name, entry.corners, entry.sprite->color);
}

void Renderer::DrawParticles(const Scene& scene, const PhysicsWorld& physics, float alpha,
                             const Affine2& worldToPixels) {
  scene.ForEachObjectOfType<ParticleSystem>([&](const ParticleSystem* system) {
    if (!system->Enabled() || system->Particles().empty()) return;
    bool local = system->simulationSpace == ParticleSystem::Space::local;
    Affine2 toPixels = local ? worldToPixels * DrawMatrix(system->gameObject(), physics, alpha) : worldToPixels;
    const SpriteMetrics::Info* info = SpriteMetrics::Find(content_, system->sprite.name);
    if (!system->sprite.Empty() && !info) return;
    float aspect = info ? info->pixels.x / info->pixels.y : 1.0f;
    for (const ParticleSystem::Particle& p : system->Particles()) {
      float height = system->SizeOf(p), width = height * aspect;
      Rect r{p.position.x - width * 0.5f, p.position.y - height * 0.5f, width, height};
      Painter::Quad quad = UpwardCorners(r, toPixels, false);
      if (info) painter_->DrawSprite(system->sprite.name, quad, system->startColor);
      else painter_->FillQuad(quad, system->startColor);
    }
  });
}

}  // namespace eng
