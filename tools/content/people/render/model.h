#pragma once

#include <functional>
#include <vector>

#include "content/people/source.h"

namespace content::people {

// A rigid thing made of a few solids: a hairstyle, a hat, a ski, a cow's head. One line each:
//
//   ball CENTRE RADIUS PAINT        rod FROM TO RADIUS PAINT        box LOW HIGH PAINT
//   wire FROM TO PAINT              cone FROM TO RADIUS,RADIUS PAINT
//   shell RADIUS LOWER UPPER PAINT
//
// Points are "right,forward,up". A shell is the part of a sphere around the origin between two
// lines, each a list of heights at even steps from the front round to the back. "both" before a
// line repeats it on the other side. A paint is a palette colour, or a key of `colours`.
class Model {
 public:
  Model() = default;
  Model(const std::vector<std::string>& lines, const Entry& colours);

  void Draw(Canvas& canvas, const Frame& frame) const;
  Sprite Render(const Frame& frame) const;

 private:
  std::vector<std::function<void(Canvas&, const Frame&)>> solids_;
};

}  // namespace content::people
