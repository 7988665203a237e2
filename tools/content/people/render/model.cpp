/*
 * Reads each line of a model once and turns it into a function that draws it, so that the model
 * can be drawn in any number of frames. Line hands out the words in order, which makes the order
 * of the reads in ReadSolid and its helpers the syntax itself. The functions hold their numbers
 * and paints by value and need neither the text nor the table afterwards.
 */
#include "content/people/render/model.h"

#include <algorithm>

namespace content::people {
namespace {

using Solid = std::function<void(Canvas&, const Frame&)>;

// The words of one line, read from the left.
class Line {
 public:
  Line(std::vector<std::string> words, const Entry& colours, bool otherSide)
      : words_(std::move(words)), colours_(colours), otherSide_(otherSide) {}

  const std::string& Word() {
    Require(next_ < words_.size(), colours_.Place(), "a shape is cut short");
    return words_[next_++];
  }

  std::vector<float> Numbers(size_t atLeast) {
    std::vector<float> numbers;
    // Split drops empty pieces, so "1,,2" counts as two numbers.
    for (const std::string& text : Split(Word(), ',')) {
      numbers.push_back(ParseNumber(text, colours_.Place()));
    }
    Require(numbers.size() >= atLeast, colours_.Place(), "a shape lacks a number");
    return numbers;
  }

  Vec Point() {
    const std::vector<float> numbers = Numbers(3);
    return {otherSide_ ? -numbers[0] : numbers[0], numbers[1], numbers[2]};
  }

  Paint TakePaint() {
    const std::string& name = Word();
    // A word that is no key of the table is itself taken as the palette colour.
    return colours_.PaintNamed(colours_.Text(name, name));
  }

  Where Place() const { return colours_.Place(); }

 private:
  std::vector<std::string> words_;
  const Entry& colours_;
  bool otherSide_;
  size_t next_ = 0;
};

// `around` runs from 0 at the front to 1 at the back.
float HeightOfLine(const std::vector<float>& heights, float around) {
  // With heights 4, 2 and 0, a quarter of the way round gives position 0.5 and a height of 3. A
  // single height holds all the way round.
  const float position = around * static_cast<float>(heights.size() - 1);
  const size_t before = std::min(static_cast<size_t>(position), heights.size() - 1);
  const size_t after = std::min(before + 1, heights.size() - 1);
  return std::lerp(heights[before], heights[after], position - static_cast<float>(before));
}

Solid ReadShell(Line& line) {
  const float radius = line.Numbers(1)[0];
  const std::vector<float> lower = line.Numbers(1);
  const std::vector<float> upper = line.Numbers(1);
  const Paint paint = line.TakePaint();

  return [=](Canvas& canvas, const Frame& frame) {
    canvas.Shell(frame.origin, radius * frame.scale, paint, [&](Vec direction) {
      const float angle = std::atan2(direction.Dot(frame.right), direction.Dot(frame.forward));
      // Left and right fold together: 90 degrees to either side gives 0.5.
      const float around = std::abs(angle) / std::numbers::pi_v<float>;
      // The sphere is scaled but the two lines are not, so the height goes back to the model's
      // units.
      const float height = direction.Dot(frame.up.Unit()) / frame.scale;
      return height >= HeightOfLine(lower, around) && height <= HeightOfLine(upper, around);
    });
  };
}

Solid ReadRod(Line& line, Vec from, Vec to) {
  const std::vector<float> radii = line.Numbers(1);
  const Paint paint = line.TakePaint();
  return [=](Canvas& canvas, const Frame& frame) {
    // A single radius serves as front and back alike; two make the rod taper.
    canvas.Rod(frame.At(from), frame.At(to), radii.front() * frame.scale,
               radii.back() * frame.scale, [paint](float, Vec) { return paint; });
  };
}

Solid ReadSolid(Line line) {
  const std::string kind = line.Word();
  if (kind == "shell") return ReadShell(line);

  const Vec from = line.Point();
  if (kind == "ball") return ReadRod(line, from, from);

  const Vec to = line.Point();
  if (kind == "rod" || kind == "cone") return ReadRod(line, from, to);

  const Paint paint = line.TakePaint();
  if (kind == "box") {
    return [=](Canvas& canvas, const Frame& frame) { canvas.Block(frame, from, to, paint); };
  }
  // An unknown kind gets here only after two points and a paint have been read, so a shorter line
  // is reported as cut short instead.
  Require(kind == "wire", line.Place(), "there is no shape named {}", kind);
  return
      [=](Canvas& canvas, const Frame& frame) { canvas.Wire(frame.At(from), frame.At(to), paint); };
}

}  // namespace

Model::Model(const std::vector<std::string>& lines, const Entry& colours) {
  for (const std::string& text : lines) {
    std::vector<std::string> words = Split(text, ' ');
    if (!words.empty() && words.front() == "both") {
      words.erase(words.begin());
      // The mirrored copy goes in first; where both reach the same depth, the line as written is
      // drawn over it.
      solids_.push_back(ReadSolid(Line(words, colours, true)));
    }
    solids_.push_back(ReadSolid(Line(words, colours, false)));
  }
}

void Model::Draw(Canvas& canvas, const Frame& frame) const {
  for (const Solid& solid : solids_) solid(canvas, frame);
}

Sprite Model::Render(const Frame& frame) const {
  Canvas canvas;
  Draw(canvas, frame);
  return canvas.Finish();
}

}  // namespace content::people
