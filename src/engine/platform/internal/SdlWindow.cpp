/*
 * Runs the SDL side of the game: a window with a renderer, or a software surface when no window is
 * wanted or can be opened. PumpEvents drains SDL's queue and hands keys, pointers and wheel to
 * Input, with positions converted to layout units. A frame goes through BeginFrame, drawing and
 * Present, while WaitForFrameTurn holds the rate where the present does not. The output size, read
 * again at BeginFrame and when the window is resized, ties these together: it scales pointer
 * positions, places the black bars and sizes the frame texture that screenshots read.
 */
#include "engine/platform/internal/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/EngineOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/internal/Gamepads.h"
#include "engine/platform/internal/FramePacer.h"
#include "engine/platform/internal/WindowSettings.h"

namespace eng {

namespace {

// Letters and digits are computed from their offset, so SDLK_c gives 'A' + 2, "C". The keypad's
// enter, period and minus share the main keys' names, and an unlisted key gives an empty name,
// which HandleEvent drops.
KeyName KeyNameOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_AC_BACK: return "Back";  // a phone's back key, whose rule differs from Escape's
    case SDLK_SPACE: return "Space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Return";
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD: return "Period";
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return "Minus";
    case SDLK_SEMICOLON:
    case SDLK_COLON: return "Semicolon";
    case SDLK_BACKSPACE: return "Backspace";
    default: return {};
  }
}

/// The usable area of the largest display, or zeros when no display tells its size.
SDL_Rect LargestDisplay() {
  SDL_Rect largest{0, 0, 0, 0};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) continue;
    largest.w = std::max(largest.w, bounds.w);
    largest.h = std::max(largest.h, bounds.h);
  }
  return largest;
}

/// The PNG writer does not look at what its writes return; closing the file does, so a full disk
/// or a file-size limit fails the screenshot instead of passing a cut-off file as written.
bool SavePng(SDL_Surface* shot, const std::string& file) {
  SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
  if (!out) return false;
  const bool written = IMG_SavePNG_RW(shot, out, 0) == 0;
  // Closed whether or not the write worked; the 0 passed above left the stream open for this, so
  // that the result of closing can be seen.
  const bool closed = SDL_RWclose(out) == 0;
  return written && closed;
}

// Returns SDL's index for the named render driver. The -1 for a missing one makes
// SDL_CreateRenderer take the first driver that supports the flags asked for.
int DriverIndex(const char* name) {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i)
    if (SDL_RendererInfo info; SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  return -1;
}

/// The renderer chosen; with none chosen, an accelerated one (SDL_RENDER_DRIVER may name it).
/// Where that cannot be made, SDL's software renderer draws.
SDL_Renderer* CreateRenderer(SDL_Window* window, const std::string& chosen) {
  constexpr Uint32 ACCELERATED = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
  const bool software = chosen == EngineOptions::SOFTWARE_RENDERER;
  SDL_Renderer* renderer = nullptr;
  if (!software) {
    const int driver = chosen == EngineOptions::GL_RENDERER ? DriverIndex("opengl") : -1;
    renderer = SDL_CreateRenderer(window, driver, ACCELERATED);
    if (!renderer) LogWarning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, DriverIndex("software"), SDL_RENDERER_TARGETTEXTURE);
  return renderer;
}

}  // namespace

// Holds the SDL objects and the state behind SdlWindow. After construction the renderer draws to
// either window or surface, and the other is null, so a null window is the test for running
// offscreen.
struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // the output when offscreen
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;
  Vec2 outputSize;
  Vec2 frameSize;
  bool videoStarted = false;
  bool closeAtOnce = false;  // a window was wanted and could not be opened
  bool openFailed = false;
  std::map<SDL_FingerID, int> fingers;
  std::unique_ptr<Gamepads> pads;
  bool minimised = false;
  WindowShape shape;
  bool shapeChanged = false;
  bool paced = false;  // frames are kept to the target rate when presents do not wait for vsync
  bool vsync = false;
  bool keepFrame = false;       // draw through the frame texture, for screenshots
  bool presented = false;       // the last frame was presented, not kept
  bool shownFrameLost = false;  // the window no longer shows the last presented frame
  FramePacer pacer;
  double secondsInPresent = 0;

  bool OpenWindow(const EngineOptions& options);
  void ToggleFullscreen();
  void FollowWindowEvent(const SDL_WindowEvent& event, Input& input);
  void CoverOutsideLayout();
  void OpenOffscreen(int width, int height);
  void ReadOutputSize();
  Vec2 WindowPointToLayout(int x, int y) const;
  Vec2 FingerToLayout(float x, float y) const;
  int FingerPointer(SDL_FingerID finger);
  void HandleEvent(const SDL_Event& event, Input& input, bool& open);
  ~Impl();
};

// A false return may leave a window or the video subsystem open: the constructor destroys the
// window, and Impl's destructor quits video.
bool SdlWindow::Impl::OpenWindow(const EngineOptions& options) {
  // These hints stop SDL from making mouse events out of touches and touches out of mouse events,
  // which could bring one tap to Input twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  videoStarted = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (shape.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  shape = WindowSettings::FitInto(shape, LargestDisplay().w, LargestDisplay().h);
  window =
      SDL_CreateWindow("Tiltblade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width, shape.height, flags);
  if (!window) {
    // The remembered shape may be what fails; the default one is tried before giving up.
    LogWarning("cannot open a window of " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ": " +
               SDL_GetError() + "; trying the default size");
    shape = {WindowShape{}.width, WindowShape{}.height, false};
    window = SDL_CreateWindow("Tiltblade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width, shape.height,
                              flags & ~SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (!window) return false;
  SDL_SetWindowMinimumSize(window, WindowSettings::MIN_WIDTH, WindowSettings::MIN_HEIGHT);
  renderer = CreateRenderer(window, options.renderer);
  SDL_RendererInfo info;
  // Asks the renderer what it got, since the software fallback is created without asking for
  // vsync; WaitForFrameTurn paces the frames itself where this is false.
  vsync = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  return renderer != nullptr;
}

// Needs a window; both callers test for one. The flag is flipped first and flipped back on
// failure, so shape keeps telling the real state and no change is reported.
void SdlWindow::Impl::ToggleFullscreen() {
  shape.fullscreen = !shape.fullscreen;
  if (SDL_SetWindowFullscreen(window, shape.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning(std::string("cannot switch full screen: ") + SDL_GetError());
    shape.fullscreen = !shape.fullscreen;
    return;
  }
  shapeChanged = true;
}

void SdlWindow::Impl::FollowWindowEvent(const SDL_WindowEvent& event, Input& input) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys and fingers lifted while away would otherwise stay held.
      input.FocusLost();
      // A finger that stays down through this is forgotten: its motion and lifting are ignored
      // until it touches again.
      fingers.clear();
      break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised = false;
      shownFrameLost = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED: shownFrameLost = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      shownFrameLost = true;
      ReadOutputSize();
      // Full screen keeps the size the window had, to go back to.
      if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        // data1 and data2 are the size in window points, the unit SDL_CreateWindow takes, and not
        // the pixels of outputSize.
        shape.width = event.data1;
        shape.height = event.data2;
        shapeChanged = true;
      }
      break;
    default: break;
  }
}

// Whatever the camera shows beyond the 16:9 layout is hidden behind black bars, so every window
// shows the same part of the arena.
void SdlWindow::Impl::CoverOutsideLayout() {
  LayoutSpace layout = LayoutSpace::Fit(outputSize);
  Vec2 topLeft = layout.ToPixels({0, 0}), bottomRight = layout.ToPixels({LayoutSpace::WIDTH, LayoutSpace::HEIGHT});
  // Rounding outward, down at the left and top and up at the right and bottom, keeps the bars off
  // pixels the layout partly covers: a left edge at 240.6 gives a bar 240 wide.
  int left = static_cast<int>(std::floor(topLeft.x)), top = static_cast<int>(std::floor(topLeft.y));
  int right = static_cast<int>(std::ceil(bottomRight.x)), bottom = static_cast<int>(std::ceil(bottomRight.y));
  int w = static_cast<int>(outputSize.x), h = static_cast<int>(outputSize.y);
  // Left, right, top and bottom. A layout spanning y 60 to 1140 in a 1920x1200 output leaves 60
  // pixel bars above and below, while the side bars have no width and are skipped.
  SDL_Rect bars[] = {{0, 0, left, h}, {right, 0, w - right, h}, {0, 0, w, top}, {0, bottom, w, h - bottom}};
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
}

void SdlWindow::Impl::OpenOffscreen(int width, int height) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) throw std::runtime_error(std::string("cannot create an offscreen renderer: ") + SDL_GetError());
}

void SdlWindow::Impl::ReadOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  outputSize = {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::Impl::WindowPointToLayout(int x, int y) const {
  // Mouse positions come in window points; on high-density screens the output has more pixels.
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  // In an 800 point wide window with 1600 pixels of output, x = 400 becomes 400 * 1600 / 800 = 800
  // pixels. The max with 1 keeps a zero window size from dividing by zero.
  Vec2 pixels{x * outputSize.x / static_cast<float>(std::max(w, 1)),
              y * outputSize.y / static_cast<float>(std::max(h, 1))};
  return LayoutSpace::Fit(outputSize).ToLayout(pixels);
}

// SDL gives finger positions as fractions of the window, so the window's size in points is not
// needed: 0.5 on a 1600 pixel output is pixel 800.
Vec2 SdlWindow::Impl::FingerToLayout(float x, float y) const {
  return LayoutSpace::Fit(outputSize).ToLayout({x * outputSize.x, y * outputSize.y});
}

// A finger already known keeps its id. Otherwise ids are tried from 1: with 1 and 3 in use the new
// finger gets 2.
int SdlWindow::Impl::FingerPointer(SDL_FingerID finger) {
  if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
  auto inUse = [&](int id) {
    for (auto& [other, used] : fingers)
      if (used == id) return true;
    return false;
  };
  int id = 1;  // the smallest free touch id, so ids stay small however long the game runs
  while (inUse(id)) ++id;
  return fingers[finger] = id;
}

void SdlWindow::Impl::HandleEvent(const SDL_Event& e, Input& input, bool& open) {
  switch (e.type) {
    case SDL_QUIT: open = false; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        if (e.type == SDL_KEYDOWN && window) ToggleFullscreen();
        // Outside the inner test, so the shortcut's release is swallowed as well as its press, and
        // offscreen too.
        break;
      }
      if (KeyName name = KeyNameOf(e.key.keysym.sym); !name.empty()) input.KeyEvent(name, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      input.PointerEvent(MOUSE_POINTER, WindowPointToLayout(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(MOUSE_POINTER, WindowPointToLayout(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reports a flipped wheel with its signs reversed; multiplying by -1 gives both settings
      // one sign, so a flipped -2 arrives as 2.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.WheelEvent({flip * e.wheel.preciseX, flip * e.wheel.preciseY});
      break;
    }
    case SDL_FINGERDOWN:
      input.PointerEvent(FingerPointer(e.tfinger.fingerId), FingerToLayout(e.tfinger.x, e.tfinger.y), true);
      break;
    case SDL_FINGERMOTION:
      // Tested first because fingers[...] would insert an unknown finger with id 0.
      if (fingers.count(e.tfinger.fingerId))
        input.PointerMove(fingers[e.tfinger.fingerId], FingerToLayout(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto it = fingers.find(e.tfinger.fingerId); it != fingers.end()) {
        input.PointerEvent(it->second, FingerToLayout(e.tfinger.x, e.tfinger.y), false);
        fingers.erase(it);
      }
      break;
    case SDL_WINDOWEVENT: FollowWindowEvent(e.window, input); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: shownFrameLost = true; break;
    default: pads->Handle(e, input); break;
  }
}

// Runs from dependent to owner: the texture belongs to the renderer, and the renderer draws to the
// window or surface, so these go after it; the video subsystem is quit last.
SdlWindow::Impl::~Impl() {
  pads.reset();
  if (frame) SDL_DestroyTexture(frame);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (surface) SDL_FreeSurface(surface);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const EngineOptions& options) : impl_(std::make_unique<Impl>()) {
  impl_->shape = {options.windowWidth, options.windowHeight, options.fullscreen.value_or(false)};
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!options.offscreen && !impl_->OpenWindow(options)) {
    // Logged before the clean-up, whose SDL calls could replace the error text.
    LogError(std::string("cannot open a window: ") + SDL_GetError() + " (is a display available?)");
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    // Nulling both sends the code on to OpenOffscreen below and keeps Impl's destructor from
    // destroying them again. The caller still gets a working renderer, though PumpEvents then
    // returns false at once.
    impl_->renderer = nullptr;
    impl_->window = nullptr;
    impl_->closeAtOnce = true;
    impl_->openFailed = true;
  }
  if (!impl_->renderer) impl_->OpenOffscreen(options.windowWidth, options.windowHeight);
  impl_->keepFrame = options.keepFrame || !impl_->window;
  // Frames of a fixed length (repeatable screenshots) run as fast as they can.
  impl_->paced = impl_->window && !options.fixedFrameTime;
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->ReadOutputSize();
  impl_->pads = std::make_unique<Gamepads>();
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::PumpEvents(Input& input) {
  if (impl_->closeAtOnce) return false;
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) impl_->HandleEvent(event, input, open);
  return open;
}

bool SdlWindow::OpenFailed() const { return impl_->openFailed; }

void SdlWindow::SetIcon(SDL_Surface* icon) {
  if (impl_->window) SDL_SetWindowIcon(impl_->window, icon);
}
bool SdlWindow::Minimised() const { return impl_->minimised; }

// Hands out a change once: several resizes between two calls come back as one result holding the
// latest shape.
std::optional<WindowShape> SdlWindow::TakeShapeChange() {
  if (!impl_->shapeChanged) return std::nullopt;
  impl_->shapeChanged = false;
  return impl_->shape;
}

// Without a window just the wish is stored, and Fullscreen() returns it. With one, the comparison
// matters because ToggleFullscreen flips whatever state it finds.
void SdlWindow::SetFullscreen(bool fullscreen) {
  if (!impl_->window) impl_->shape.fullscreen = fullscreen;
  else if (fullscreen != impl_->shape.fullscreen) impl_->ToggleFullscreen();
}

bool SdlWindow::Fullscreen() const { return impl_->shape.fullscreen; }

Vec2 SdlWindow::OutputSize() const { return impl_->outputSize; }
LayoutSpace SdlWindow::Layout() const { return LayoutSpace::Fit(impl_->outputSize); }
SDL_Renderer* SdlWindow::NativeRenderer() const { return impl_->renderer; }

void SdlWindow::ReadOutputSize() {
  // While a texture is the target, SDL reports that texture's size as the output size, and the
  // frame texture would not follow a resized window.
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  impl_->ReadOutputSize();
}

void SdlWindow::BeginFrame() {
  ReadOutputSize();
  if (!impl_->keepFrame) return;
  // A failed creation leaves frame null, so it is tried again at the next BeginFrame. Until then
  // the null target below means drawing straight to the output, and Present skips the copy.
  if (!impl_->frame || impl_->frameSize != impl_->outputSize) {
    if (impl_->frame) SDL_DestroyTexture(impl_->frame);
    impl_->frame = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(impl_->outputSize.x), static_cast<int>(impl_->outputSize.y));
    impl_->frameSize = impl_->outputSize;
    if (!impl_->frame) LogError(std::string("cannot create the frame texture: ") + SDL_GetError());
  }
  SDL_SetRenderTarget(impl_->renderer, impl_->frame);
}

void SdlWindow::Present() {
  // Comes before the target is switched, so that with a kept frame the bars land in the texture
  // and show in screenshots.
  impl_->CoverOutsideLayout();
  if (impl_->frame) {
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    SDL_RenderCopy(impl_->renderer, impl_->frame, nullptr, nullptr);
  }
  const auto start = std::chrono::steady_clock::now();
  SDL_RenderPresent(impl_->renderer);
  impl_->secondsInPresent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  impl_->presented = true;
}

// Tells WaitForFrameTurn that this turn had no present to wait in, so that the pacer waits
// instead; the next Present sets the flag again.
void SdlWindow::KeepShownFrame() { impl_->presented = false; }

double SdlWindow::SecondsInPresent() const { return impl_->secondsInPresent; }

bool SdlWindow::TakeShownFrameLost() { return std::exchange(impl_->shownFrameLost, false); }

void SdlWindow::WaitForFrameTurn() {
  // A minimised window's presents return at once even with vsync; a kept frame has none.
  if (impl_->paced && (!impl_->vsync || impl_->minimised || !impl_->presented))
    impl_->pacer.Wait(Time::TargetFrameRate());
}

bool SdlWindow::SaveScreenshot(const std::string& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!impl_->keepFrame) return fail("this window was not opened to keep its frames");
  if (!impl_->frame) return fail("nothing has been drawn yet");
  int w = static_cast<int>(impl_->frameSize.x), h = static_cast<int>(impl_->frameSize.y);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return fail(std::string("cannot make room for the picture: ") + SDL_GetError());
  // Read from the texture, since a window's own back buffer has no defined content after a
  // present.
  SDL_SetRenderTarget(impl_->renderer, impl_->frame);
  int read = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  std::string problem;
  // The message is built before SDL_FreeSurface, while SDL_GetError still holds this failure's
  // text.
  if (read != 0) problem = std::string("cannot read the frame: ") + SDL_GetError();
  else if (!SavePng(shot, file)) problem = "cannot write \"" + file + "\": " + SDL_GetError();
  SDL_FreeSurface(shot);
  return problem.empty() ? true : fail(problem);
}

}  // namespace eng
