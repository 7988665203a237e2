#pragma once

#include <set>

#include "content/models/library.h"
#include "content/models/render/rendering.h"

namespace content {

// The game's directions, as they point on screen.
enum Facing { FACING_NE, FACING_SE, FACING_SW, FACING_NW, FACING_NONE };

// A `mark` statement: a point that the game needs to know about.
struct Mark {
  Where where;
  std::string kind;
  Vec3 point;
  Facing facing = FACING_NONE;
  Settings settings;

  std::string Get(std::string_view setting) const;
  int GetNumber(std::string_view setting, int otherwise) const;
};

// One of the ways in which a model can appear.
struct View {
  Affine placement;
  Season season = WINTER;
  int frame = 0;
  std::set<std::string> tags;  // for `if=`, besides the season's name, "snow" and "f<frame>"
  Settings settings;           // override the model's own
};

// A model with its props, repeats and conditions worked out.
struct Scene {
  std::vector<Solid> solids;
  std::vector<Mark> marks;

  static Scene Compose(const ModelLibrary& library, const Model& model, const View& view = {});

  std::vector<Mark> MarksOf(std::string_view kind) const;
};

}  // namespace content
