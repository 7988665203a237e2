#pragma once

#include "framework/base/prelude.h"
#include "framework/graphics/image.h"

// The lines of "img.inf" and its kin: an optional index and a tab, then a file name and its
// options, separated by commas. A number that does not parse throws.
namespace orvo {

// Puts each entry at its index. A line without one takes the lowest that is free, and an index
// without a line gets an empty entry.
Array<std::string> IndexResourceList(const Array<std::string>& lines);

struct ImageEntry {
  explicit ImageEntry(std::string_view entry);

  std::string file;
  bool bin = false;  // keep the bytes, and decode them when first drawn
  bool res = false;  // read the file when first drawn
  Image::Format format = Image::Format::Default;
  Image::Filter filter = Image::Filter::Default;
  std::string paletteFile;
  int renderQueue = 0;
  int atlasId = Image::NO_ATLAS;
  Size standardSize;
  bool hasUnknownOption = false;

 private:
  bool ReadKeyword(const std::string& option);
  bool ReadValue(const std::string& option);
};

struct SebEntry {
  explicit SebEntry(std::string_view entry);

  std::string file;
  bool flipU = false;
  bool flipV = false;
  int cacheSize = 0;
};

}  // namespace orvo
