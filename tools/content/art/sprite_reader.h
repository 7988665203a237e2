#pragma once

#include "content/art/studio.h"
#include "content/core/build.h"

namespace content {

// Turns the `sprite` and `image` statements of one `archive` block into a sprite set.
class SpriteReader {
 public:
  // Names in the block are ids once `prefix` is put before them.
  SpriteReader(const Build& build, Studio& studio, SpriteSet& set, std::string prefix)
      : build_(build), studio_(studio), set_(set), prefix_(std::move(prefix)) {}

  void ReadSprite(const Statement& statement);
  void ReadImage(const Statement& statement);

 private:
  int Number(const std::string& text, const Where& where) const;

  void ReadStep(Animation& animation, const Statement& statement);
  void ReadFrame(Animation& animation, const Statement& statement);
  void ReadSlices(Animation& animation, const Statement& statement);

  Record ReadLayer(const std::string& text, const Where& where);
  Record ReadSource(const std::string& text, const Where& where);
  Record ReadCell(const Call& call, const Where& where);
  Record ReadPosed(const Call& call, const Where& where) const;

  const Build& build_;
  Studio& studio_;
  SpriteSet& set_;
  std::string prefix_;
  std::string place_;                  // of the current sprite's layers that give none
  std::map<std::string, int> sheets_;  // picture expression to the image that holds only it
};

}  // namespace content
