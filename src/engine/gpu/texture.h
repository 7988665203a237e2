#pragma once

#include <cstdint>
#include <memory>

#include "engine/gpu/bitmap.h"

namespace engine::gpu {

enum class PixelFormat { Argb4444 = 2, Rgb24 = 3, Argb32 = 5, Rgb565 = 7 };
enum class TextureFilter { Point = 0, Bilinear = 1, Trilinear = 2 };

// A picture on the GPU, with clamped edges. Rows and texture coordinates count from the top.
//
// An ordinary texture keeps its pixels in main memory and sends them when it is next drawn, so
// making and changing one needs no GL context. A render target has a depth buffer instead.
//
// One that is drawn far more often than it is changed may let its pixels go once the GPU has them
// (ReleasePixelsOnUpload), since the GPU keeps a copy of its own. Reading them then asks the GPU,
// on the UI thread, and changing them brings them all back until the next upload.
class Texture {
 public:
  static std::shared_ptr<Texture> Create(Bitmap pixels, PixelFormat format, TextureFilter filter);
  static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, PixelFormat format,
                                                     TextureFilter filter);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  bool IsRenderTarget() const { return isRenderTarget_; }
  TextureFilter Filter() const { return filter_; }
  void SetFilter(TextureFilter filter);

  // Empty for a render target. Changes reach the GPU through Apply.
  Bitmap& Pixels();
  const Bitmap& Pixels() const;
  // A part of the pixels, which reads released ones from the GPU without bringing them all back.
  Bitmap Read(int x, int y, int width, int height) const;
  // Rounds the pixels to what the format can hold and schedules their upload.
  void Apply() { ApplyRows(0, height_); }
  void ApplyRows(int top, int count);
  void ReleasePixelsOnUpload() { releasesPixels_ = true; }
  // Whether main memory holds the pixels now.
  bool HoldsPixels() const { return !pixelsReleased_; }

  // Copies the top left part of a render target back from the GPU.
  Bitmap ReadBack(int width, int height);

  // For the renderer.
  void Bind();
  void BindAsTarget();

  // How many textures exist, which shows leaks.
  static int LiveCount();

 private:
  Texture(int width, int height, PixelFormat format, TextureFilter filter);
  void Allocate();
  void UploadChangedRows();
  void RestorePixels() const;
  Bitmap ReadFromGpu(int x, int y, int width, int height) const;

  int width_;
  int height_;
  PixelFormat format_;
  TextureFilter filter_;
  bool isRenderTarget_ = false;
  // Brought back from the GPU on demand, hence mutable.
  mutable Bitmap pixels_;
  mutable bool pixelsReleased_ = false;
  bool releasesPixels_ = false;

  int changedTop_ = 0;  // rows [changedTop_, changedBottom_) await their upload
  int changedBottom_ = 0;
  bool filterChanged_ = true;
  unsigned name_ = 0;
  unsigned framebuffer_ = 0;
  unsigned depthBuffer_ = 0;
};

}  // namespace engine::gpu
