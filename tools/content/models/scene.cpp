/*
 * Expands a model's statements into a flat list of solids and marks. Compose seeds the outermost
 * scope, and Composer walks the body: CopyOffsets says how many copies a statement has and where,
 * an Instance fills in the words of one copy, and Add turns it into a shape, a mark or a nested
 * model. A `put` comes back to AddModel with an inner scope, which hands down the placement,
 * settings, stratum and bare flag by value, so nothing set inside leaks out to the statements
 * after it.
 */
#include "content/models/scene.h"

#include <algorithm>
#include <cmath>

#include "content/models/shapes.h"

namespace content {
namespace {

constexpr int DEEPEST_NESTING = 12;
// Indexed by Season, so the order must match that enum.
constexpr std::array SEASON_NAMES{"spring", "summer", "autumn", "winter"};

const std::map<std::string_view, Stratum> STRATA{{"under", Stratum::UNDER},
                                                 {"backdrop", Stratum::BACKDROP},
                                                 {"over", Stratum::OVER},
                                                 {"glow", Stratum::GLOW}};

const std::map<std::string_view, Vec3> FACINGS{
    {"ne", {0, -1, 0}}, {"se", {1, 0, 0}}, {"sw", {0, 1, 0}}, {"nw", {-1, 0, 0}}};

Facing FacingOf(const Vec3& direction) {
  if (std::abs(direction.x) > std::abs(direction.y)) return direction.x > 0 ? FACING_SE : FACING_NW;
  return direction.y > 0 ? FACING_SW : FACING_NE;
}

// What a statement inherits from the `put` statements above it.
struct Scope {
  Affine placement;
  Settings settings;
  Stratum stratum = Stratum::SORTED;
  bool bare = false;
  int nesting = 0;
};

// One copy of a statement, with its settings filled in and its flags taken out of the words.
class Instance {
 public:
  Instance(const ModelLine& statement, const Scope& outer, int copy)
      : scope(outer), where(statement.where), copy_(copy) {
    for (const std::string& word : statement.words) TakeWord(word);
    for (const auto& [name, value] : statement.options) options[name] = Expand(value);
  }

  double Number(std::string_view text) const;
  std::vector<double> NumbersFrom(size_t firstWord) const;
  Vec3 Position() const;
  Vec3 Triple(std::string_view option, const Vec3& otherwise) const;
  double Angle(std::string_view option) const { return Triple(option, {}).x; }

  Scope scope;
  const Where& where;
  std::vector<std::string> words;
  Settings options;

 private:
  void TakeWord(const std::string& word);
  std::string Expand(const std::string& word) const;

  int copy_;
};

void Instance::TakeWord(const std::string& word) {
  // The flags are matched before expansion, so an "under" that comes out of a setting stays an
  // ordinary word. `scope` is this copy's own, so a flag does not reach the next statement.
  if (STRATA.contains(word)) {
    scope.stratum = STRATA.at(word);
  } else if (word == "bare") {
    scope.bare = true;
  } else {
    words.push_back(Expand(word));
  }
}

// "$a-" stands for setting a followed by "-", and "red|blue" for one choice per copy.
std::string Instance::Expand(const std::string& word) const {
  const std::vector<std::string> choices = SplitAt(word, '|');
  // Copies take turns: of two choices, copies 0 and 2 get the first and copy 1 the second.
  std::string text = choices[copy_ % choices.size()];

  // The search starts over after a replacement, so a setting's value may name further settings. A
  // name ends at the first character that is no letter: with w at 30, "$w-15" becomes "30-15".
  for (size_t start = text.find('$'); start != std::string::npos; start = text.find('$')) {
    size_t end = start + 1;
    while (end < text.size() && std::isalpha(text[end])) ++end;

    const std::string name = text.substr(start + 1, end - start - 1);
    Require(scope.settings.contains(name), where, "nothing sets \"{}\"", name);
    text.replace(start, end - start, scope.settings.at(name));
  }
  return text;
}

// A number, or the sum or difference of two.
double Instance::Number(std::string_view text) const {
  // Splitting at the last sign makes the sum run from left to right: "10-3-2" is Number("10-3") -
  // 2 = 5. A sign at the very front belongs to the number.
  const size_t sign = text.find_last_of("+-");
  if (sign == 0 || sign == std::string_view::npos) return ParseNumber(text, where);

  const double term = ParseNumber(text.substr(sign + 1), where);
  return Number(text.substr(0, sign)) + (text[sign] == '-' ? -term : term);
}

std::vector<double> Instance::NumbersFrom(size_t firstWord) const {
  std::vector<double> numbers;
  for (size_t i = firstWord; i < words.size(); ++i) numbers.push_back(Number(words[i]));
  return numbers;
}

Vec3 Instance::Position() const {
  Require(words.size() == 5, where, "\"{}\" takes a name and x y z", words[0]);
  return {Number(words[2]), Number(words[3]), Number(words[4])};
}

// Three numbers, or one that stands for all three.
Vec3 Instance::Triple(std::string_view option, const Vec3& otherwise) const {
  const auto found = options.find(option);
  if (found == options.end()) return otherwise;

  const std::vector<std::string> parts = SplitAt(found->second, ',');
  return {Number(parts.front()), Number(parts[parts.size() / 2]), Number(parts.back())};
}

class Composer {
 public:
  Composer(const ModelLibrary& library, const View& view);

  void AddModel(const Model& model, const Scope& scope);
  Scene Finish() { return std::move(scene_); }

 private:
  bool Holds(const std::string& condition) const;
  std::vector<Vec3> CopyOffsets(const ModelLine& statement, const Scope& scope) const;
  Affine Pose(const Instance& line, const Vec3& pivot) const;
  void Add(const Instance& line);
  void AddProp(const Instance& line);
  void AddMark(const Instance& line);
  void AddShape(const Instance& line, Shape shape, const std::string& paint);

  const ModelLibrary& library_;
  const View& view_;
  std::set<std::string> tags_;
  Scene scene_;
};

Composer::Composer(const ModelLibrary& library, const View& view)
    : library_(library), view_(view), tags_(view.tags) {
  tags_.insert({SEASON_NAMES[view.season], fmt::format("f{}", view.frame)});
  // Spring has the tag too, while the snow of a paint's ^ comes in winter alone.
  if (view.season == WINTER || view.season == SPRING) tags_.insert("snow");
}

// Any of the comma-separated tags; "!" asks for a tag's absence.
bool Composer::Holds(const std::string& condition) const {
  return std::ranges::any_of(SplitAt(condition, ','), [&](const std::string& tag) {
    return tag.starts_with('!') ? !tags_.contains(tag.substr(1)) : tags_.contains(tag);
  });
}

// None when an `if=` fails. Each `row=count,dx,dy,dz` repeats all the copies so far.
std::vector<Vec3> Composer::CopyOffsets(const ModelLine& statement, const Scope& scope) const {
  std::vector<Vec3> offsets(1);
  for (const auto& [name, value] : statement.options) {
    if (name == "if" && !Holds(value)) return {};
    if (name != "row") continue;

    const std::vector<double> row =
        Instance({statement.where, SplitAt(value, ',')}, scope, 0).NumbersFrom(0);
    Require(row.size() == 4, statement.where, "a row is count,dx,dy,dz");

    // Copied, because push_back on `offsets` may move the elements being read. A row of 3 followed
    // by a row of 2 gives 3 copies, then the same 3 shifted, 6 in total.
    const std::vector<Vec3> first = offsets;
    for (int i = 1; i < row[0]; ++i) {
      for (const Vec3& offset : first) offsets.push_back(offset + Vec3{row[1], row[2], row[3]} * i);
    }
  }
  return offsets;
}

void Composer::AddModel(const Model& model, const Scope& scope) {
  Require(scope.nesting < DEEPEST_NESTING, model.where, "the model contains itself");

  for (const ModelLine& statement : model.body) {
    int copy = 0;
    for (const Vec3& offset : CopyOffsets(statement, scope)) {
      Instance line(statement, scope, copy++);
      Require(line.words.size() >= 2, line.where, "the statement is incomplete");

      // Offsets and moves are in the axes of the enclosing model, so a row turns with it. A move
      // is per frame: move=2,0,0 is 6 along x at frame 3.
      const Vec3 travel = line.Triple("move", {}) * view_.frame;
      line.scope.placement = scope.placement * Affine::Move(offset + travel);
      Add(line);
    }
  }
}

Affine Composer::Pose(const Instance& line, const Vec3& pivot) const {
  // Read from the right: scale, then roll, tilt and turn. spin=15 adds 30 degrees to the turn at
  // frame 2.
  const Affine pose = Affine::Turn(line.Angle("turn") + line.Angle("spin") * view_.frame) *
                      Affine::Tilt(line.Angle("tilt")) * Affine::Roll(line.Angle("roll")) *
                      Affine::Scale(line.Triple("scale", {1, 1, 1}));
  return line.scope.placement * pose.About(pivot);
}

void Composer::Add(const Instance& line) {
  const std::string& verb = line.words[0];
  if (verb == "put") return AddProp(line);
  if (verb == "mark") return AddMark(line);
  if (verb != "decal") {
    return AddShape(line, MakeShape(verb, line.NumbersFrom(2), line.where), line.words[1]);
  }

  const Bitmap& picture = library_.GetGrid(line.words[1], line.where);
  const std::string plane = line.options.contains("on") ? line.options.at("on") : "front";
  AddShape(line, MakeDecal(picture, line.Position(), plane, line.where), "ink");
}

void Composer::AddProp(const Instance& line) {
  const Model& prop = library_.Get(line.words[1], line.where);
  const Vec3 position = line.Position();

  Scope inner = line.scope;
  // The move acts first and sets the prop's origin at `position`, which is also the pivot of the
  // pose, so the prop turns about its own origin.
  inner.placement = Pose(line, position) * Affine::Move(position);
  ++inner.nesting;
  // Later writes win: the line's options override the prop's defaults, which override what the
  // outer scope set under the same name. A name that neither of them sets, w and d included, keeps
  // its outer value.
  for (const auto& [name, value] : prop.settings) inner.settings[name] = value;
  for (const auto& [name, value] : line.options) inner.settings[name] = value;
  AddModel(prop, inner);
}

void Composer::AddMark(const Instance& line) {
  // A mark takes the scope's placement without Pose, so turn or scale on its own line stays a
  // plain setting and does not move it.
  const Affine& placement = line.scope.placement;
  Mark mark{line.where, line.words[1], placement(line.Position()), FACING_NONE, line.options};

  if (const std::string face = mark.Get("face"); !face.empty()) {
    Require(FACINGS.contains(face), line.where, "a mark faces ne, se, sw or nw");
    // Direction leaves out the origin. Under a placement turned by 90 degrees, "se" (1, 0, 0)
    // becomes (0, 1, 0), which is sw.
    mark.facing = FacingOf(placement.Direction(FACINGS.at(face)));
  }
  scene_.marks.push_back(std::move(mark));
}

void Composer::AddShape(const Instance& line, Shape shape, const std::string& paint) {
  Solid& solid = shape.solid;
  solid.placement = Pose(line, shape.pivot) * solid.placement;
  solid.paint = Paint::Parse(library_.ResolvePaint(paint, view_.season), library_.GetPalette(),
                             view_.season == WINTER, line.where);
  solid.stratum = line.scope.stratum;
  solid.outlined = solid.outlined && !line.scope.bare;
  scene_.solids.push_back(solid);
}

}  // namespace

std::string Mark::Get(std::string_view setting) const {
  const auto found = settings.find(setting);
  return found == settings.end() ? "" : found->second;
}

int Mark::GetNumber(std::string_view setting, int otherwise) const {
  const std::string text = Get(setting);
  // The cast drops the fraction, so 2.7 gives 2. An empty value counts as missing.
  return text.empty() ? otherwise : static_cast<int>(ParseNumber(text, where));
}

Scene Scene::Compose(const ModelLibrary& library, const Model& model, const View& view) {
  Scope scope{view.placement, view.settings};
  // insert keeps what is there, so the view's settings win over the model's, and both over the w
  // and d worked out from the size: a model 2 cells wide gets w = 60.
  scope.settings.insert(model.settings.begin(), model.settings.end());
  scope.settings.insert(
      {{"w", std::to_string(model.width * CELL)}, {"d", std::to_string(model.height * CELL)}});

  Composer composer(library, view);
  composer.AddModel(model, scope);
  return composer.Finish();
}

std::vector<Mark> Scene::MarksOf(std::string_view kind) const {
  std::vector<Mark> found;
  std::ranges::copy_if(marks, std::back_inserter(found),
                       [&](const Mark& mark) { return mark.kind == kind; });
  return found;
}

}  // namespace content
