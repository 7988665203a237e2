#pragma once

#include <string>

#include "game/prelude.h"
#include "game/ui/surfaces/touch_effect.h"

namespace orvo {
class JarInflater;
}

namespace game {

// A part of one of a surface's pictures, and the offset at which it is drawn.
struct Texture {
  int image;
  int x, y;
  int u, v, w, h;
};

// The pictures of a surface. Textures are given for a nominal width of each picture, so a finer
// picture can take its place. A picture that could not be loaded draws nothing.
class PictureSet {
 public:
  struct Picture {
    std::string fileName;
    int nominalWidth;
    Shared<Image> image;
  };

  PictureSet(std::initializer_list<Picture> pictures) : pictures_(pictures) {}

  // False when a picture that is present could not be read.
  bool Load(JarInflater& archive);
  Picture& operator[](int index) { return pictures_[index]; }

  // Draws the texture's region at (x, y), without the texture's own offset.
  void Draw(Graphics& g, const Texture& texture, float x, float y, float w, float h) const;
  TouchEffect::ButtonPicture ForEffect(const Texture& texture, float scale) const;

 private:
  Array<Picture> pictures_;
};

}  // namespace game
