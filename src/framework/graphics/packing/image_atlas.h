#pragma once

#include <unordered_map>

#include "framework/graphics/image.h"

namespace orvo {

// One texture that many small images share, so that drawing them needs no change of texture. An
// image that finds a place gives up its own texture; one that finds none keeps it. UI thread only.
class ImageAtlas {
 public:
  static constexpr int MARGIN = 1;  // between regions

  // The size is rounded up to powers of two.
  ImageAtlas(int width, int height, Image::Format format, Image::Filter filterMode);
  ~ImageAtlas() { Reset(); }
  ImageAtlas(const ImageAtlas&) = delete;
  ImageAtlas& operator=(const ImageAtlas&) = delete;

  const Shared<Image>& GetImage() const { return imgAtlas_; }
  // Where in its atlas an image's pixels are; none when it draws from a texture of its own.
  static std::optional<Rect> FindPlace(const Image& image) {
    return image.atlas_ ? image.atlas_->regions_.at(&image).place : std::nullopt;
  }

  void ImageToAtlas(Image& image);
  // Gives the image a texture of its own again.
  void AtlasToImage(Image& image);
  void AtlasToImages();
  // The image loses its pixels, and its place becomes a free space.
  void RemoveAtlas(Image& image);
  // Forgets every image.
  void Reset();

 private:
  struct Region {
    Image* image;
    std::optional<Rect> place;
  };

  std::optional<Point> TakePlace(Size size);
  std::optional<Point> TakeFreshPlace(Size size);
  bool IsVacant(const Rect& area) const;

  Shared<Image> imgAtlas_;
  std::unordered_map<const Image*, Region> regions_;
  std::vector<Rect> spaces_;      // left by removed images
  std::vector<Point> heightMap_;  // the first free row of each column, in the order tried
};

// The atlases by id. Any thread may call; the work runs on the UI thread.
class ImageAtlasManager {
 public:
  static ImageAtlasManager& GetInstance();

  // Images of an atlas that had this id get their own textures back.
  void CreateImageAtlas(int id, int width, int height, Image::Format format,
                        Image::Filter filterMode);
  Ptr<ImageAtlas> GetAtlas(int id) const;
  // Makes the atlas when the id has none yet.
  void ImageToAtlas(int id, Image& image);
  void AtlasToImage(Image& image);
  void RemoveAtlas(Image& image);
  void Dispose();

 private:
  Array<std::unique_ptr<ImageAtlas>> imageAtlas_;
};

}  // namespace orvo
