#pragma once

#include <map>
#include <set>
#include <string>

#include "content/art/script.h"
#include "content/core/image/bitmap.h"
#include "content/core/image/palette.h"

namespace content {

// Knows every named picture of the art files and paints them on demand.
class Studio {
 public:
  explicit Studio(const Palette& palette) : palette_(palette) {}

  // Takes note of a `grid`, `glyphs` or `picture` statement; false for any other. The statement's
  // lines must outlive the studio.
  bool Define(const Statement& statement);

  // A picture expression: a name or a call, then any filters, as in "plate(40,blue):mirror".
  const Bitmap& Paint(const std::string& expression, const Where& user);

 private:
  struct Recipe {
    std::vector<std::string> parameters;
    Statement statement;
  };

  std::vector<Bitmap> ReadGrids(const Statement& statement, size_t count) const;
  void RequireUnused(const std::string& name, const Where& where) const;

  Bitmap PaintCall(const Call& call, const Where& user);
  Bitmap PaintText(const Call& call, const Where& user) const;
  Bitmap PaintRecipe(const Recipe& recipe, const Call& call, const Where& user);
  void Perform(Bitmap& canvas, const Statement& statement);
  void Stroke(Bitmap& target, const std::string& command, const std::vector<std::string>& words,
              const Where& where);

  const Palette& palette_;
  std::map<std::string, Recipe> recipes_;
  std::map<std::string, std::map<char, Bitmap>> fonts_;
  std::map<std::string, Bitmap> painted_;  // grids, and every expression met so far
  std::set<std::string> inProgress_;
};

}  // namespace content
