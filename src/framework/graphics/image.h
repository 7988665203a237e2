#pragma once

#include <atomic>
#include <span>

#include "engine/gpu/texture.h"
#include "framework/base/prelude.h"
#include "framework/graphics/rectangle.h"

namespace orvo {

class ImageAtlas;
class MaterialTable;
class OptimizeTable;
class SurfaceBase;
struct DeferredTasks;
struct TouchComponent;

// A drawable picture. One that knows its source (bytes, a packaged file or an archive entry) is
// decoded when first drawn and may be released and decoded again. One whose source cannot be
// decoded is named once, as the damage of the file of the Data folder that it came from, and is
// never decoded again: it draws nothing. y counts from the top.
//
// Creating, using and disposing may happen on any thread; pixels belong to the UI thread.
class Image {
 public:
  using Texture = engine::gpu::Texture;

  enum class Format { Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
  enum class Filter { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
  static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
  static constexpr Filter DEFAULT_FILTER = Filter::Point;

  static constexpr int ALPHATYPE_UNKNOWN = -1;
  static constexpr int ALPHATYPE_OPAQUE = 0;
  static constexpr int ALPHATYPE_ALPHATEST = 1;    // opaque and clear pixels
  static constexpr int ALPHATYPE_TRANSPARENT = 2;  // translucent and clear pixels
  static constexpr int ALPHATYPE_OPATRANS = 3;     // translucent pixels beside opaque ones

  static constexpr int NO_ATLAS = -1;

  struct PaletteInfo {
    int offset;  // of the colour table in the file
    int colors;
  };

  // ---- Creation and life cycle (image.cpp)

  Image();
  explicit Image(std::shared_ptr<Texture> texture);
  // `dataFile` is the file of the Data folder that the bytes are of, which a failure to decode them
  // names; empty for bytes from elsewhere.
  Image(Bytes src, Format format, Filter filterMode, std::string dataFile = {});
  // The palette file may be empty.
  Image(std::string file, std::string paletteFile, Format format, Filter filterMode);
  Image(int rsId, int rcId, std::string file, std::string paletteFile, Format format,
        Filter filterMode);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Decodes at once; throws when the data is no picture.
  static Shared<Image> Load(ByteView data, Format format = Format::Default,
                            Filter filterMode = Filter::Default);
  // A blank image; the default format has no alpha.
  static Shared<Image> CreateImage(int width, int height, Format format = Format::Default,
                                   Filter filterMode = Filter::Default);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // Null while the image is not decoded or lives in an atlas.
  const std::shared_ptr<Texture>& GetImage() const { return image_; }
  // The same, but throws for the image of a layer.
  Texture* GetTexture2D() const;
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string ToString() const { return "[" + name_ + "] Image"; }
  // The size in whose units source rectangles are given; below 1 means the size in pixels.
  void SetStandardResolution(int width, int height) { standardSize_ = {width, height}; }
  Size GetStandardResolution() const { return standardSize_; }
  void SetFilterMode(Filter filterMode);
  void SetImageAtlasId(int id);

  // Decodes the picture from its source, unless it is decoded, or cannot be.
  void Use();
  void Unuse();
  void Release();
  void Dispose();
  bool IsDisposed() const { return isDisposed_; }
  // Lets the image be released once it has not been drawn for more than `validateFrames`.
  void SetExpiration(bool yes, int validateFrames);
  static void UnuseExpirationImages();
  // Whether the expiry pass looks at this image.
  bool IsListed() const { return isListed_; }
  // Notes that the image is part of the current frame.
  void MarkDrawn();
  // The same for a draw of `area` source pixels, which also counts in the statistics.
  void CountDraw(int area);

  void LoadOptimize(ByteView data, const Array<Shared<Image>>& images);
  const OptimizeTable* GetOptimizeTable() const { return optimize_.get(); }

  // Text, balloons and touch areas that the screen adds wherever a layer's image is drawn.
  DeferredTasks& GetTasks();
  bool HasTasks() const;
  void AddTouchTask(SurfaceBase& surface, const Shared<TouchComponent>& component);

  MaterialTable& GetMaterials();

  // ---- Encoded data (image_files.cpp)

  // "gif", "png", "jpg", or empty.
  static std::string_view GetFileFormat(ByteView data);
  static Size GetAreaSize(ByteView data);
  static std::optional<PaletteInfo> GetPaletteInfo(ByteView data);
  static int GetAlphaType(ByteView data);
  // Copies RGB triples into the colour table of a GIF file.
  static void OverwritePaletteData(Bytes& image, ByteView palette, int imageOffset = 0,
                                   int paletteOffset = 0, int colors = INT32_MAX);
  static std::shared_ptr<Texture> DecodeByteArray(ByteView data, Format format, Filter filter);
  static engine::gpu::PixelFormat GetTextureFormat(Format format);
  static engine::gpu::PixelFormat GetRenderTextureFormat(Format format);
  static engine::gpu::TextureFilter GetTextureFilter(Filter filter);
  static bool IsAlphaFormat(Format format);
  static int GetPowerOf2Value(int value);

  // ---- Pixels (image_pixels.cpp). Rectangles are listed row by row from the top. Without a
  // texture, nothing is written and nothing is read.

  ColorF GetPixel(int x, int y) const;
  Array<ColorF> GetPixels(int x, int y, int width, int height) const;
  void SetPixels(int x, int y, int width, int height, std::span<const ColorF> pixels);
  Array<int> GetARGBPixels(int x, int y, int width, int height) const;
  void SetARGBPixels(int x, int y, int width, int height, std::span<const int> pixels);
  engine::gpu::Bitmap GetNativePixels(int x, int y, int width, int height) const;
  // Takes effect at the next Apply.
  void SetNativePixels(int x, int y, const engine::gpu::Bitmap& pixels);
  void Apply();
  void Clear(int color) { Clear(0, 0, width_, height_, color); }
  void Clear(int x, int y, int width, int height, int color);
  void SetAlpha(int alpha);
  int GetAlphaType();
  void SetAlphaType(int alphaType) { alphaType_ = alphaType; }
  // Replaces the picture with a resampled part of itself.
  void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
  Bytes EncodePng() const;

  int renderQueue_ = 0;  // added to the context's while this image is drawn
  int imageAtlasId_ = NO_ATLAS;
  Ptr<ImageAtlas> atlas_;  // the atlas that has a region for this image
  bool useBin_ = false;    // made by a resource list from bytes that it keeps
  bool lockExpiration_ = false;
  int localSourceImageValidateFrames_ = -1;
  int checkCount_ = 0;  // the draw pass in which the image was last decoded or drawn

 private:
  friend class ImageAtlas;
  friend class Offscreen;

  // Where the encoded picture comes from: `bytes`, else `file`.
  struct Source {
    Bytes bytes;
    std::string bytesFile;  // of the Data folder, that `bytes` were read from
    std::string file;
    std::string paletteFile;
    int rsId = -1;  // record of the archive that holds the file; -1 for a packaged file
    int rcId = -1;
    Format format = Format::Default;
    Filter filter = Filter::Point;

    std::optional<Bytes> Read() const;
    // The file of the Data folder that Read took the picture from; empty for bytes from elsewhere.
    std::string DataFile() const;
  };

  void Decode();
  // The source cannot be decoded: it is not tried again, nor any picture of the same bytes from the
  // same file.
  void LeaveOut(std::string dataFile, std::optional<Bytes> data);
  void Drop();
  void SetTexture(std::shared_ptr<Texture> texture);
  void SetListed(bool listed);

  std::shared_ptr<Texture> image_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  Size standardSize_;
  std::optional<Source> source_;
  int alpha_ = 255;
  int alphaType_ = ALPHATYPE_UNKNOWN;
  bool isCreateImage_ = false;
  bool isListed_ = false;
  bool isDisposed_ = false;
  // The source failed to decode. Set on the UI thread, read by Use on any.
  std::atomic<bool> undecodable_ = false;
  std::unique_ptr<OptimizeTable> optimize_;
  std::unique_ptr<DeferredTasks> tasks_;
  std::unique_ptr<MaterialTable> materials_;
};

}  // namespace orvo
