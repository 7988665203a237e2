#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class Image;

// Says how to draw an image from pieces of other images of its list, so that shared parts are
// stored once. The image is cut into a grid of equal blocks, or into its sprites' rectangles.
class OptimizeTable {
 public:
  static constexpr int OWN_IMAGE = -1;

  struct Piece {
    int reference;  // index of the image that has the pixels, or OWN_IMAGE
    Point offset;   // inside the entry's area
    Rect source;
  };

  struct Entry {
    Rect area;
    Array<Piece> pieces;
  };

  // Throws for a damaged file.
  OptimizeTable(ByteView data, const Array<Shared<Image>>& images);

  bool IsSpriteTable() const { return isSpriteTable_; }
  Size GetBlockSize() const { return blockSize_; }
  Size GetGridSize() const { return gridSize_; }

  // The sprite with exactly this rectangle, or the block that holds its corner; else null.
  Ptr<const Entry> Find(const Rect& source) const;
  Shared<Image> GetImage(int reference) const { return images_[reference].lock(); }

 private:
  void ReadSprites(InputStream& stream);
  void ReadBlocks(InputStream& stream, int blockWidth);

  bool isSpriteTable_ = false;
  Size blockSize_;
  Size gridSize_;
  Array<Entry> entries_;
  Array<std::weak_ptr<Image>> images_;
};

}  // namespace orvo
