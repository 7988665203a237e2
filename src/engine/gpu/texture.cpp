/*
 * Keeps pictures as ARGB words in main memory and moves them to the GPU as late as possible.
 * ApplyRows rounds rows and widens the range [changedTop_, changedBottom_); Bind then allocates
 * the GL texture if there is none, uploads that range and sets the filter. Render targets skip the
 * pixels and get a framebuffer and depth buffer from BindAsTarget, or a whole set left by an
 * earlier owner. Once an upload has released the pixels, RestorePixels reads them back before they
 * are used or changed. Code that touches GL needs the context to be current.
 */
#include "engine/gpu/texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

#include "engine/core/error.h"
#include "engine/gpu/gl_objects.h"
#include "engine/gpu/renderer.h"

namespace engine::gpu {
namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

std::atomic<int> liveCount = 0;

// Converts between ARGB words and RGBA bytes, in either direction.
uint32_t SwapRedAndBlue(uint32_t pixel) {
  // Alpha and green stay, the other two trade places: 0xFF112233 becomes 0xFF332211. Doing it
  // twice gives the first value back.
  return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

// Drops the low bits of each channel and fills them from the top ones, so white stays white.
uint32_t RoundToFormat(uint32_t pixel, PixelFormat format) {
  switch (format) {
    // 0x12345678 becomes 0x11335577: each top nibble is copied into the low one.
    case PixelFormat::Argb4444: return (pixel & 0xF0F0F0F0) | (pixel >> 4 & 0x0F0F0F0F);
    case PixelFormat::Rgb565:
      // Red and blue keep five bits and refill three, green keeps six and refills two. A green of
      // 0x81 keeps 0x80 and gains its top two bits as 0x02, which gives 0x82.
      return OPAQUE | (pixel & 0xF8FCF8) | (pixel >> 5 & 0x070007) | (pixel >> 6 & 0x000300);
    case PixelFormat::Rgb24: return OPAQUE | pixel;
    case PixelFormat::Argb32: break;
  }
  return pixel;
}

// Allocate, the search for a target to reuse and the destructor's hand-over all take the storage
// from here, so a kept target matches by what it really holds. Rgb24 shares GL_RGBA8 with Argb32.
GLenum RenderTargetStorage(PixelFormat format) {
  if (format == PixelFormat::Argb4444) return GL_RGBA4;
  return format == PixelFormat::Rgb565 ? GL_RGB565 : GL_RGBA8;
}

// A target that another owner has left starts as a new one does: transparent black, depth 0.
void ClearAsNew(GLuint framebuffer) {
  // This runs in the middle of other drawing, so the state changed below is saved here and put
  // back at the end.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLboolean depthWrite = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  std::array<GLfloat, 4> color{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, color.data());
  GLfloat depth = 1;
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // glClear obeys the scissor box and the depth mask; with either left as it was, part of the old
  // picture or depth could survive.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClearDepthf(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glClearDepthf(depth);
  glClearColor(color[0], color[1], color[2], color[3]);
  glDepthMask(depthWrite);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, TextureFilter filter)
    : width_(width), height_(height), format_(format), filter_(filter) {
  if (width < 1 || height < 1 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
    throw ArgumentException(fmt::format("no texture can be {} by {} pixels", width, height));
  }
  // Counted after the check, since a constructor that throws runs no destructor to count it down
  // again.
  liveCount++;
}

Texture::~Texture() {
  liveCount--;
  // A finished target goes back as a set that ReuseTarget can hand out again. One that was bound
  // as a texture but never as a target has no framebuffer, and its objects are discarded one by
  // one.
  if (isRenderTarget_ && framebuffer_ != 0) {
    DiscardTarget(
        {width_, height_, RenderTargetStorage(format_), name_, framebuffer_, depthBuffer_});
    return;
  }
  Discard(GlObject::Framebuffer, framebuffer_);
  Discard(GlObject::Renderbuffer, depthBuffer_);
  Discard(GlObject::Texture, name_);
}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels, PixelFormat format, TextureFilter filter) {
  // The size is read here, before the next line moves the pixels away.
  std::shared_ptr<Texture> texture(new Texture(pixels.Width(), pixels.Height(), format, filter));
  texture->pixels_ = std::move(pixels);
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, PixelFormat format,
                                                     TextureFilter filter) {
  std::shared_ptr<Texture> texture(new Texture(width, height, format, filter));
  texture->isRenderTarget_ = true;
  return texture;
}

int Texture::LiveCount() {
  return liveCount;
}

void Texture::SetFilter(TextureFilter filter) {
  // Or-ed in, so that a change still waiting for Bind is not lost when the same filter is set
  // again.
  filterChanged_ |= filter != filter_;
  filter_ = filter;
}

// Handing out the pixels marks nothing as changed; the caller has to call Apply or ApplyRows
// afterwards, or the GPU keeps the old rows.
Bitmap& Texture::Pixels() {
  RestorePixels();
  return pixels_;
}

const Bitmap& Texture::Pixels() const {
  RestorePixels();
  return pixels_;
}

Bitmap Texture::Read(int x, int y, int width, int height) const {
  if (!pixelsReleased_) return pixels_.Crop(x, y, width, height);
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
    throw IndexOutOfRangeException(
        fmt::format("{} by {} pixels at {}, {} lie outside the texture", width, height, x, y));
  }
  // pixelsReleased_ stays set, so a small read does not bring the whole picture back to main
  // memory.
  return ReadFromGpu(x, y, width, height);
}

void Texture::RestorePixels() const {
  if (!pixelsReleased_) return;
  pixels_ = ReadFromGpu(0, 0, width_, height_);
  pixelsReleased_ = false;
}

// Rows of the texture, from the top, are rows of its framebuffer from y = 0.
Bitmap Texture::ReadFromGpu(int x, int y, int width, int height) const {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // An ordinary texture has no framebuffer of its own, and GLES reads pixels through one, so a
  // temporary one is attached for the read.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);

  Bitmap bitmap(width, height);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete && width > 0 && height > 0) {
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  }
  // The binding is restored and the temporary framebuffer deleted before the throw, so a failed
  // read leaves neither behind.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  glDeleteFramebuffers(1, &framebuffer);
  if (!complete) throw NotSupportedException("cannot read the texture back from the GPU");

  for (uint32_t& pixel : bitmap.Pixels()) pixel = SwapRedAndBlue(pixel);
  return bitmap;
}

void Texture::ApplyRows(int top, int count) {
  RestorePixels();
  // The end is taken from the top as it was passed, before that is clamped: top -2 with count 5
  // covers rows 0 to 2. A range that misses the picture changes nothing.
  const int bottom = std::min(top + count, pixels_.Height());
  top = std::max(top, 0);
  if (top >= bottom) return;

  if (format_ != PixelFormat::Argb32) {
    for (uint32_t& pixel : pixels_.Pixels().subspan(top * width_, (bottom - top) * width_)) {
      pixel = RoundToFormat(pixel, format_);
    }
  }
  // One range covers all waiting changes: rows [2, 5) and then [8, 10) become [2, 10), and those
  // between are sent again. With nothing waiting changedTop_ is 0, which must not pull the range
  // up to the first row.
  changedTop_ = changedTop_ < changedBottom_ ? std::min(changedTop_, top) : top;
  changedBottom_ = std::max(changedBottom_, bottom);
}

Bitmap Texture::ReadBack(int width, int height) {
  Flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // Throws for a texture that is no render target, before anything is read.
  BindAsTarget();

  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, previous);

  for (uint32_t& pixel : bitmap.Pixels()) pixel = SwapRedAndBlue(pixel);
  return bitmap;
}

// Leaves the texture bound. The upload and the filter both act on the bound texture, so they come
// after glBindTexture.
void Texture::Bind() {
  if (name_ == 0) Allocate();
  glBindTexture(GL_TEXTURE_2D, name_);

  if (changedTop_ < changedBottom_) UploadChangedRows();
  // True from the start, so the first Bind sets the filter even on a reused target that still has
  // its last owner's. Trilinear gets GL_LINEAR, as there is one mipmap level.
  if (std::exchange(filterChanged_, false)) {
    const GLint filter = filter_ == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
}

void Texture::BindAsTarget() {
  if (!isRenderTarget_) throw InvalidOperationException("the texture is no render target");
  if (framebuffer_ != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return;
  }

  // Makes sure that name_ exists before it is attached below. Allocate may take over a complete
  // set here, which is why framebuffer_ is tested a second time.
  Bind();
  if (framebuffer_ != 0) {  // one that another owner left
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return;
  }
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw NotSupportedException(fmt::format("cannot render {} by {} pixels", width_, height_));
  }
}

void Texture::Allocate() {
  if (isRenderTarget_) {
    if (const std::optional<TargetObjects> kept =
            ReuseTarget(width_, height_, RenderTargetStorage(format_))) {
      name_ = kept->texture;
      framebuffer_ = kept->framebuffer;
      depthBuffer_ = kept->depthBuffer;
      // Restores the framebuffer binding it found, so a plain Bind does not redirect the drawing
      // under way.
      ClearAsNew(framebuffer_);
      glBindTexture(GL_TEXTURE_2D, name_);
      return;
    }
  }

  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Ordinary textures are stored as RGBA8 whatever their format, because their pixels are sent as
  // four bytes each and ApplyRows has already rounded them.
  glTexStorage2D(GL_TEXTURE_2D, 1, isRenderTarget_ ? RenderTargetStorage(format_) : GL_RGBA8,
                 width_, height_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::UploadChangedRows() {
  const int rows = changedBottom_ - changedTop_;
  const auto changed = pixels_.Pixels().subspan(changedTop_ * width_, rows * width_);
  const auto upload = [&](const uint32_t* rgba) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedTop_, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba);
    // Empties the range, so the next Bind sends nothing until ApplyRows marks rows again.
    changedTop_ = changedBottom_ = 0;
  };
  if (!releasesPixels_) {
    // These pixels stay in use in main memory, so the swap goes into a copy and pixels_ remains
    // ARGB.
    std::vector<uint32_t> rgba(changed.size());
    std::ranges::transform(changed, rgba.begin(), SwapRedAndBlue);
    return upload(rgba.data());
  }

  // The pixels go, so they may be turned into the GPU's order where they are. Every row has been
  // sent by now, since the first upload sends them all.
  std::ranges::transform(changed, changed.begin(), SwapRedAndBlue);
  upload(changed.data());
  // From here on pixelsReleased_ tells the readers to ask the GPU; the empty bitmap must not be
  // taken for the picture.
  pixels_ = Bitmap();
  pixelsReleased_ = true;
}

}  // namespace engine::gpu
