/*
 * Stores the definitions of grids, fonts and pictures and paints picture expressions when they are
 * asked for. Grids are painted as they are defined, while a picture is kept as a recipe whose
 * commands run anew for each set of arguments. Paint is the way in and is called again from inside
 * recipes, filters and commands, so pictures can be built from other pictures. Results are kept by
 * the text of their expression, and a picture must be defined before anything that uses it is
 * painted.
 */
#include "content/art/studio.h"

#include "content/art/arithmetic.h"
#include "content/art/filters.h"
#include "content/art/shapes.h"
#include "content/core/files.h"

namespace content {
namespace {

constexpr char CLEAR_KEY = '.';
constexpr char SPACE_GLYPH = '_';
constexpr int SPACE_WIDTH = 2;

Sizes SizesOf(const Bitmap& canvas) {
  return {{'W', canvas.Width()}, {'H', canvas.Height()}};
}

std::vector<int> Numbers(const std::vector<std::string>& words, size_t first, size_t end,
                         const Sizes& sizes, const Where& where) {
  // The words from first up to but not including end are read, so this one check covers every
  // index below.
  Require(end <= words.size(), where, "the command needs {} arguments", end);

  std::vector<int> numbers;
  for (size_t i = first; i < end; ++i) numbers.push_back(Evaluate(words[i], where, sizes));
  return numbers;
}

// `c` centres the picture on that axis; w and h are its size.
void Put(Bitmap& target, const Bitmap& picture, const std::vector<std::string>& words,
         const Where& where) {
  Require(words.size() >= 3 && words.size() % 2 == 1, where, "put takes a picture and points");

  Sizes sizes = SizesOf(target);
  sizes['w'] = picture.Width();
  sizes['h'] = picture.Height();
  for (size_t i = 1; i < words.size(); i += 2) {
    // One letter serves both axes, so it is set again before each coordinate. On a target 40 wide,
    // a picture 10 wide gets c = 15 for x, and `c+2` puts it at 17.
    sizes['c'] = (target.Width() - picture.Width()) / 2;
    const int x = Evaluate(words[i], where, sizes);
    sizes['c'] = (target.Height() - picture.Height()) / 2;
    target.Draw(picture, x, Evaluate(words[i + 1], where, sizes));
  }
}

void Tile(Bitmap& target, const Bitmap& picture, const Box& box) {
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      // The pattern starts at the corner of the box, not of the target, and is cut off at the far
      // edges.
      target.Blend(box.x + x, box.y + y, picture.Get(x % picture.Width(), y % picture.Height()));
    }
  }
}

Bitmap SideBySide(const Bitmap& left, const Bitmap& right, int gap) {
  // The gap goes between two pictures only, so a join that starts from an empty bitmap has no
  // margin on the left. Cropping to a larger box is how the canvas grows: widths 5 and 4 with a
  // gap of 1 make 10.
  const int x = left.Width() == 0 ? 0 : left.Width() + gap;
  Bitmap joined = left.Cropped({0, 0, x + right.Width(), std::max(left.Height(), right.Height())});
  joined.Draw(right, x, 0);
  return joined;
}

}  // namespace

bool Studio::Define(const Statement& statement) {
  const std::string keyword = statement.Keyword();
  const Where& where = statement.GetWhere();

  if (keyword == "grid") {
    const std::vector<std::string> names = statement.Arguments(1);
    const std::vector<Bitmap> grids = ReadGrids(statement, names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      RequireUnused(names[i], where);
      painted_[names[i]] = grids[i];
    }
  } else if (keyword == "glyphs") {
    const std::vector<std::string> words = statement.Arguments(2);
    const std::vector<Bitmap> grids = ReadGrids(statement, words[1].size());
    // The second word lists the characters in the order of the grids: for `AB`, the first grid of
    // each row belongs to A and the second to B.
    for (size_t i = 0; i < grids.size(); ++i) fonts_[words[0]][words[1][i]] = grids[i];
  } else if (keyword == "picture") {
    // The rest of the line may use the parameters, so only the name is expanded now.
    const std::vector<std::string> words = SplitWords(statement.line->text);
    Require(words.size() >= 2, where, "a picture needs a name");
    const Call header = ParseCall(Expand(words[1], statement.variables, where));
    RequireUnused(header.name, where);
    // The statement keeps its copy of the variables, so a picture defined inside a loop is later
    // painted with the values of its own pass.
    recipes_.emplace(header.name, Recipe{header.arguments, statement});
  } else {
    return false;
  }
  return true;
}

void Studio::RequireUnused(const std::string& name, const Where& where) const {
  // Grids and recipes share one set of names because Paint looks for both by name. Parameters are
  // not part of the name, so `plate` and `plate(w)` clash.
  Require(!painted_.contains(name) && !recipes_.contains(name), where, "\"{}\" is defined twice",
          name);
}

// Grids stand side by side. A short row is clear to its end.
std::vector<Bitmap> Studio::ReadGrids(const Statement& statement, size_t count) const {
  const std::vector<ScriptLine>& rows = statement.line->children;
  // Every grid begins with no width and one row for each line, then widens to its longest row. The
  // rows are read raw, so variables and loops have no effect in them.
  std::vector<Bitmap> grids(count, Bitmap(0, static_cast<int>(rows.size())));
  for (int y = 0; y < std::ssize(rows); ++y) {
    const std::vector<std::string> cells = SplitWords(rows[y].text);
    Require(cells.size() == count, rows[y].where, "the row has {} grids, not {}", cells.size(),
            count);

    for (size_t i = 0; i < count; ++i) {
      Bitmap& grid = grids[i];
      const int width = static_cast<int>(cells[i].size());
      if (width > grid.Width()) grid = grid.Cropped({0, 0, width, grid.Height()});
      for (int x = 0; x < width; ++x) {
        const char key = cells[i][x];
        grid.Set(x, y, key == CLEAR_KEY ? CLEAR : palette_.GetKey(key, rows[y].where));
      }
    }
  }
  return grids;
}

const Bitmap& Studio::Paint(const std::string& expression, const Where& user) {
  // Found by the exact text of the expression. The reference stays good while more pictures are
  // added, since a std::map does not move its elements.
  if (const auto known = painted_.find(expression); known != painted_.end()) return known->second;
  // An expression is in this set while it is being painted, so meeting it again means that it
  // depends on itself. Without the check the calls would never end.
  Require(inProgress_.insert(expression).second, user, "\"{}\" is made of itself", expression);

  const std::vector<std::string> steps = SplitOutside(expression, ':');
  Bitmap picture;
  if (steps.size() == 1) {
    picture = PaintCall(ParseCall(expression), user);
  } else {
    // Takes off the last filter and its colon, then paints what is left through Paint. For
    // `a:mirror:outline(ink0)` that is `a:mirror` and then `a`, and each of these is kept for
    // other expressions to use.
    const std::string before = expression.substr(0, expression.size() - steps.back().size() - 1);
    picture = ApplyFilter(Paint(before, user), steps.back(), palette_, user);
  }

  inProgress_.erase(expression);
  return painted_[expression] = std::move(picture);
}

Bitmap Studio::PaintCall(const Call& call, const Where& user) {
  // Tested before the recipes, so `text` always means lettering.
  if (call.name == "text") return PaintText(call, user);

  const auto found = recipes_.find(call.name);
  Require(found != recipes_.end(), user, "there is no picture \"{}\"", call.name);
  return PaintRecipe(found->second, call, user);
}

Bitmap Studio::PaintText(const Call& call, const Where& user) const {
  Require(call.arguments.size() == 2 && fonts_.contains(call.arguments[0]), user,
          "text takes a font and a word");

  const std::map<char, Bitmap>& font = fonts_.at(call.arguments[0]);
  Bitmap text;
  for (const char letter : call.arguments[1]) {
    Require(letter == SPACE_GLYPH || font.contains(letter), user, "the font has no '{}'", letter);
    // Each glyph is joined with a gap of 1, and so is a space, which is 2 wide: `a_b` has 1 + 2 +
    // 1 = 4 clear columns between its letters.
    text = SideBySide(text, letter == SPACE_GLYPH ? Bitmap(SPACE_WIDTH, 0) : font.at(letter), 1);
  }
  return text;
}

Bitmap Studio::PaintRecipe(const Recipe& recipe, const Call& call, const Where& user) {
  Require(call.arguments.size() == recipe.parameters.size(), user, "{} takes {} arguments",
          call.name, recipe.parameters.size());

  Statement header = recipe.statement;
  for (size_t i = 0; i < call.arguments.size(); ++i) {
    // Arguments replace variables of the same name from the place of definition. This must come
    // before the header is expanded, as its size or base picture may use them.
    header.variables[recipe.parameters[i]] = call.arguments[i];
  }

  // After the name comes "WIDTH HEIGHT", "= PICTURE" or nothing.
  const std::vector<std::string> words = header.Arguments();
  const Where& where = header.GetWhere();
  Bitmap canvas;
  if (words.size() == 3 && words[1] == "=") {
    // Copies the finished picture, so the commands below leave the kept one as it was.
    canvas = Paint(words[2], where);
  } else if (words.size() > 1) {
    // Words 1 and 2 are the width and height. No canvas exists yet, so W and H have no meaning
    // here.
    const std::vector<int> size = Numbers(words, 1, 3, {}, where);
    Require(size[0] > 0 && size[1] > 0, where, "a picture cannot be {} by {}", size[0], size[1]);
    canvas = Bitmap(size[0], size[1]);
  }

  // With neither a size nor a base the canvas starts empty, and `append` can build it up from
  // nothing.
  for (const Statement& statement : Unroll(header.line->children, header.variables)) {
    Perform(canvas, statement);
  }
  return canvas;
}

void Studio::Perform(Bitmap& canvas, const Statement& statement) {
  const std::string command = statement.Keyword();
  const std::vector<std::string> words = statement.Arguments(1);
  const Where& where = statement.GetWhere();

  if (command == "apply") {
    for (const std::string& filter : SplitOutside(words[0], ':')) {
      canvas = ApplyFilter(canvas, filter, palette_, where);
    }
  } else if (command == "append") {
    for (const std::string& word : words) canvas = SideBySide(canvas, Paint(word, where), 0);
  } else if (command == "inside" || command == "erase") {
    // The inner command paints on a blank bitmap of the same size, so W, H and centring mean the
    // same as on the canvas. Only pixels painted on both are then changed: `erase` clears them and
    // `inside` lays the stroke over them, so neither adds to the outline.
    Bitmap stroke(canvas.Width(), canvas.Height());
    Stroke(stroke, words[0], {words.begin() + 1, words.end()}, where);
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        if (!canvas.IsPainted(x, y) || !stroke.IsPainted(x, y)) continue;
        canvas.Set(x, y, command == "erase" ? CLEAR : Over(stroke.Get(x, y), canvas.Get(x, y)));
      }
    }
  } else {
    Stroke(canvas, command, words, where);
  }
}

void Studio::Stroke(Bitmap& target, const std::string& command,
                    const std::vector<std::string>& words, const Where& where) {
  Require(!words.empty(), where, "{} needs arguments", command);
  // W and H stand for the size of the target in every number of the command, so `rect ink0 0 0 W
  // H` covers it whole.
  const Sizes sizes = SizesOf(target);

  if (IsShape(command)) {
    PaintShape(target, command, ParseColor(palette_, words[0], where),
               Numbers(words, 1, words.size(), sizes, where), where);
  } else if (command == "put") {
    Put(target, Paint(words[0], where), words, where);
  } else if (command == "tile") {
    const std::vector<int> box = Numbers(words, 1, 5, sizes, where);
    Tile(target, Paint(words[0], where), {box[0], box[1], box[2], box[3]});
  } else if (command == "bands") {
    // The box comes first here and the colours follow from word 4, unlike the shapes, which have
    // their colour at word 0.
    const std::vector<int> box = Numbers(words, 0, 4, sizes, where);
    std::vector<Color> colors;
    for (size_t i = 4; i < words.size(); ++i) {
      colors.push_back(ParseColor(palette_, words[i], where));
    }
    // PaintBands picks the last colour by count - 1 and so needs at least one.
    Require(!colors.empty(), where, "bands need colours");
    PaintBands(target, {box[0], box[1], box[2], box[3]}, colors);
  } else {
    Fail(where, "there is no command \"{}\"", command);
  }
}

}  // namespace content
