/*
 * Draws each frame into an off-screen texture and blits that to the window, scaled to fit.
 * BeginFrame makes the texture the render target, cameras and the application draw, and Present
 * copies the result out and makes the texture the target again. For an overlay the frame is first
 * copied to a second texture of the window's size, so that the frame itself stays untouched and
 * can be shown again. Cameras register themselves in a sorted list for as long as they live.
 */
#include "engine/gpu/frame.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/core/files.h"
#include "engine/gpu/gl_objects.h"
#include "engine/gpu/renderer.h"
#include "engine/gpu/window_framebuffer.h"

namespace engine::gpu {
namespace {

// Null until the first BeginFrame, which the functions below allow for.
std::shared_ptr<Texture> screen;
std::shared_ptr<Texture> overlaid;  // only while something lies over the frame
const ColorF BLACK{0, 0, 0, 1};

// By order. Never destroyed, because static owners drop their cameras at exit.
std::vector<Camera*>& Cameras() {
  static auto& cameras = *new std::vector<Camera*>;
  return cameras;
}

// Stretches a render target over the framebuffer that is bound for drawing.
void Stretch(const Texture& source, int width, int top, int bottom) {
  // A 960 by 540 frame keeps hard pixel edges at 1920 by 1080, but is smoothed at 1600 by 900. A
  // flipped blit has a negative height, whose remainder is still 0 for a multiple.
  const bool wholeMultiple = width % source.Width() == 0 && (bottom - top) % source.Height() == 0;
  // The scissor box would cut the blit. ApplyClip sets the test again before the next draw or
  // clear.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, top, width, bottom,
                    GL_COLOR_BUFFER_BIT, wholeMultiple ? GL_NEAREST : GL_LINEAR);
}

void ShowInWindow(const std::shared_ptr<Texture>& picture, int width, int height) {
  // Sends the waiting triangles and binds the picture; the next line moves only the draw binding
  // to the window, so the picture stays the source of the blit.
  SetTarget(picture);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, WindowFramebuffer());
  Stretch(*picture, width, height, 0);  // the window alone counts its rows from the bottom
  SetTarget(screen);
}

// A copy of the last frame at the window's size, as the render target; black before the first.
void TargetCopyOfFrame(int width, int height) {
  if (!overlaid || overlaid->Width() != width || overlaid->Height() != height) {
    overlaid =
        Texture::CreateRenderTarget(width, height, PixelFormat::Argb32, TextureFilter::Point);
  }
  SetTarget(overlaid);
  if (!screen) return ClearColor(BLACK);

  // The renderer's target must stay the copy, so the screen is bound behind its back: the copy's
  // framebuffer is noted, the screen bound for reading, and the copy bound again for drawing. The
  // last line restores both bindings.
  GLint copy = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &copy);
  screen->BindAsTarget();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
  Stretch(*screen, width, 0, height);
  overlaid->BindAsTarget();
}

}  // namespace

void BeginFrame(int width, int height) {
  // A window without area still gets a target of one pixel.
  width = std::clamp(width, 1, MAX_PICTURE_SIDE);
  height = std::clamp(height, 1, MAX_PICTURE_SIDE);
  Flush();
  if (!screen || screen->Width() != width || screen->Height() != height) {
    screen = Texture::CreateRenderTarget(width, height, PixelFormat::Argb32, TextureFilter::Point);
  }

  SetTarget(screen);
  // By now the gathered triangles are sent and the renderer has let go of a replaced screen.
  DeleteDiscarded();
  glDisable(GL_DITHER);
  ClearColor(BLACK);
}

void RenderCameras() {
  // A camera's work may add and remove cameras.
  static std::vector<Camera*> due;
  // Runs over a snapshot, but looks each camera up in the live list first, so one destroyed
  // meanwhile is skipped without being touched. One added meanwhile waits for the next call.
  due = Cameras();
  for (Camera* camera : due) {
    if (std::ranges::count(Cameras(), camera) > 0) camera->render_();
  }
}

void Present(int windowWidth, int windowHeight) {
  if (screen) ShowInWindow(screen, windowWidth, windowHeight);
  overlaid.reset();
}

void PresentUnder(int windowWidth, int windowHeight, const std::function<void()>& drawOverlay) {
  TargetCopyOfFrame(windowWidth, windowHeight);
  // Triangles still gathered when this returns reach the copy, because ShowInWindow flushes before
  // it changes the target.
  drawOverlay();
  ShowInWindow(overlaid, windowWidth, windowHeight);
}

PictureSize ScreenSize() {
  return screen ? PictureSize{screen->Width(), screen->Height()} : PictureSize{};
}

Bitmap ReadScreen() {
  if (!screen) return {};

  Bitmap picture = screen->ReadBack(screen->Width(), screen->Height());
  for (uint32_t& pixel : picture.Pixels()) pixel |= 0xFF000000;
  return picture;
}

Bitmap ReadWindow(int windowWidth, int windowHeight) {
  Flush();
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, WindowFramebuffer());

  Bitmap picture(windowWidth, windowHeight);
  glReadPixels(0, 0, windowWidth, windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);

  // The window counts its rows from the bottom, and GL's bytes are red first.
  Bitmap upright(windowWidth, windowHeight);
  const auto from = picture.Pixels();
  auto to = upright.Pixels();
  for (int y = 0; y < windowHeight; ++y) {
    for (int x = 0; x < windowWidth; ++x) {
      // Of three rows, the top one comes from row 2. Red 0x11, green 0x22 and blue 0x33 arrive as
      // 0x332211 below the alpha and leave as 0xFF112233.
      const uint32_t pixel = from[(windowHeight - 1 - y) * windowWidth + x];
      to[y * windowWidth + x] =
          0xFF000000 | (pixel & 0x0000FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
    }
  }
  return upright;
}

bool SaveScreenshot(const std::string& pngPath) {
  if (!screen) return false;

  try {
    files::Write(pngPath, ReadScreen().EncodePng());
    return true;
  } catch (const Exception&) {
    return false;
  }
}

Camera::Camera(int order, std::function<void()> render)
    : order_(order), render_(std::move(render)) {
  // The upper bound puts a camera behind those of equal order, so they run in the order of their
  // creation.
  const auto later = std::ranges::upper_bound(Cameras(), order, {}, &Camera::order_);
  Cameras().insert(later, this);
}

Camera::~Camera() {
  std::erase(Cameras(), this);
}

}  // namespace engine::gpu
