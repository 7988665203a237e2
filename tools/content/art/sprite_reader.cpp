/*
 * Reads sprite and image statements into a sprite set. A sprite's words and the steps under it add
 * frames to one animation, which is stored once all of them are read. Each layer goes through
 * ReadLayer, which gets a record from its source and then moves it to its place. Sources are
 * pictures painted by the studio and packed, pieces of images given by number, or layers of poses
 * that an earlier stage has built.
 */
#include "content/art/sprite_reader.h"

#include "content/art/arithmetic.h"

namespace content {
namespace {

// Written as expressions, since W and H are known only once a layer's record exists. For a record
// of 20 by 30, foot works out to -10,-30.
const std::map<std::string, std::string> NAMED_PLACES{
    {"centre", "-W/2,-H/2"},
    {"foot", "-W/2,-H"},
};

// The start, the middle and the end of a length.
std::array<std::pair<int, int>, 3> Thirds(int length, int cap) {
  // A length of 20 with a cap of 6 gives 0 to 6, 6 to 14 and 14 to 20. A cap of 0 leaves the two
  // ends empty and the whole length in the middle.
  return {{{0, cap}, {cap, length - 2 * cap}, {length - cap, cap}}};
}

}  // namespace

int SpriteReader::Number(const std::string& text, const Where& where) const {
  // The order matters: a name of this block wins, then a word with a capital first is looked up as
  // a full id, and what remains is arithmetic. A capital therefore never reaches Evaluate from
  // here.
  if (const std::optional<int> id = build_.GetIds().Find(prefix_ + text)) return *id;
  if (text[0] >= 'A' && text[0] <= 'Z') return build_.GetIds().Get(text, where);
  return Evaluate(text, where);
}

void SpriteReader::ReadImage(const Statement& statement) {
  const std::vector<std::string> words = statement.Arguments(2);
  const Where& where = statement.GetWhere();
  // The options below change the stored image through this reference, so the image has to be set
  // before they are read.
  SpriteSet::Image& image = set_.SetImage(Number(words[0], where), studio_.Paint(words[1], where));

  for (size_t i = 2; i < words.size(); ++i) {
    const Call option = ParseCall(words[i]);
    const bool isKnown = option.name == "english" || option.name == "named";
    Require(isKnown && option.arguments.size() == 1, where, "an image has no option {}", words[i]);
    if (option.name == "english") image.english = studio_.Paint(option.arguments[0], where);
    if (option.name == "named") image.fileName = option.arguments[0];
  }
}

void SpriteReader::ReadSprite(const Statement& statement) {
  const std::vector<std::string> words = statement.Arguments(1);
  const Where& where = statement.GetWhere();
  const int index = Number(words[0], where);
  if (words.size() == 3 && words[1] == "mirrors") {
    set_.SetMirrored(index, Number(words[2], where));
    return;
  }

  // Reset for each sprite so that no place carries over from the one before. An `@` word changes
  // it for the layers after it, including those in the steps below: `@foot a b` makes two frames,
  // both placed at the foot.
  place_ = "0,0";
  Animation animation;
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i].starts_with('@')) {
      place_ = words[i].substr(1);
    } else {
      animation.AddFrame({ReadLayer(words[i], where)});
    }
  }
  // Unrolled with the variables of the sprite line, so loops and conditions work among the steps
  // and can use the names of an enclosing loop.
  for (const Statement& step : Unroll(statement.line->children, statement.variables)) {
    ReadStep(animation, step);
  }
  set_.SetAnimation(index, std::move(animation));
}

void SpriteReader::ReadStep(Animation& animation, const Statement& statement) {
  const std::string keyword = statement.Keyword();
  const Where& where = statement.GetWhere();

  if (keyword == "frame" || keyword == "hold") {
    ReadFrame(animation, statement);
  } else if (keyword == "frames") {
    for (const std::string& word : statement.Arguments(1)) {
      animation.AddFrame({ReadLayer(word, where)});
    }
  } else if (keyword == "at") {
    const std::vector<std::string> words = statement.Arguments(2);
    // Sets layer 0 of the numbered frame, where the other steps add frames at the end.
    animation.Set(Number(words[0], where), 0, ReadLayer(words[1], where));
  } else if (keyword == "across" || keyword == "down" || keyword == "nine") {
    ReadSlices(animation, statement);
  } else {
    Fail(where, "a sprite has no step \"{}\"", keyword);
  }
}

// `frame LAYERS` or `hold DURATION LAYERS`; further layers may follow on `layer` lines.
void SpriteReader::ReadFrame(Animation& animation, const Statement& statement) {
  // Also serves as a number below: `hold` needs one argument, its duration, and its layers start
  // at word 1, whereas `frame` needs none and starts at word 0.
  const bool isHeld = statement.Keyword() == "hold";
  const std::vector<std::string> words = statement.Arguments(isHeld);
  const Where& where = statement.GetWhere();

  std::vector<Record> layers;
  for (size_t i = isHeld; i < words.size(); ++i) layers.push_back(ReadLayer(words[i], where));
  for (const Statement& more : Unroll(statement.line->children, statement.variables)) {
    Require(more.Keyword() == "layer", more.GetWhere(), "a frame holds only layer lines");
    for (const std::string& word : more.Arguments(1)) {
      layers.push_back(ReadLayer(word, more.GetWhere()));
    }
  }
  animation.AddFrame(layers, isHeld ? Evaluate(words[0], where) : 1);
}

// Cuts pictures into the frames of a stretchable bar or box, each picture on a layer of its own.
void SpriteReader::ReadSlices(Animation& animation, const Statement& statement) {
  const std::string keyword = statement.Keyword();
  const std::vector<std::string> words = statement.Arguments(2);
  const int cap = Evaluate(words[0], statement.GetWhere());

  const int firstFrame = animation.FrameCount();
  for (int layer = 0; layer + 1 < std::ssize(words); ++layer) {
    const Bitmap& picture = studio_.Paint(words[layer + 1], statement.GetWhere());
    // Every picture starts again at the same frame, so the slices of the second land on layer 1 of
    // the frames that the first one made.
    int frame = firstFrame;
    // A cap of 0 turns off cutting on that axis. `across 4` on a picture of 20 by 8 gives
    // full-height slices 4, 12 and 4 wide, and `nine` gives nine slices, row by row.
    for (const auto& [y, height] : Thirds(picture.Height(), keyword == "across" ? 0 : cap)) {
      for (const auto& [x, width] : Thirds(picture.Width(), keyword == "down" ? 0 : cap)) {
        const Box slice{x, y, width, height};
        // An empty slice must not use up a frame number, or the three slices of a bar would be
        // spread over nine.
        if (!slice.IsEmpty())
          animation.Set(frame++, layer, set_.Pack(picture.Cropped(slice), 0, 0));
      }
    }
  }
}

// SOURCE or SOURCE@PLACE.
Record SpriteReader::ReadLayer(const std::string& text, const Where& where) {
  // An `@` inside brackets belongs to the source and does not split the layer.
  const std::vector<std::string> halves = SplitOutside(text, '@');
  const Record record = ReadSource(halves[0], where);

  std::string place = halves.size() > 1 ? halves[1] : place_;
  if (NAMED_PLACES.contains(place)) place = NAMED_PLACES.at(place);
  const std::vector<std::string> point = SplitOutside(place, ',');
  Require(point.size() == 2, where, "\"{}\" is not a place", place);

  // The place is worked out after the source so that it can use the size of the record itself.
  const Sizes sizes{{'W', record.width}, {'H', record.height}};
  return record.Moved(Evaluate(point[0], where, sizes), Evaluate(point[1], where, sizes));
}

Record SpriteReader::ReadSource(const std::string& text, const Where& where) {
  if (text == "-") return {};

  const Call call = ParseCall(text);
  // Arguments left out count as 0, so `marker(5)` is an empty box on image 5.
  const auto number = [&](size_t i) {
    return i < call.arguments.size() ? Number(call.arguments[i], where) : 0;
  };
  if (call.name == "cell") return ReadCell(call, where);
  if (call.name == "posed") return ReadPosed(call, where);
  if (call.name == "marker") return Record::Piece(number(0), {0, 0, number(1), number(2)}, 0, 0);
  if (call.name == "piece" || call.name == "flipped") {
    Record piece = Record::Piece(number(0), {number(1), number(2), number(3), number(4)}, 0, 0);
    piece.flipU = call.name == "flipped";
    return piece;
  }
  // Whatever matches no special source is a picture expression. The names tested above are
  // therefore taken, and a picture that shares one cannot be reached by a plain call here.
  return set_.Pack(studio_.Paint(text, where), 0, 0);
}

// cell(PICTURE,WIDTH,HEIGHT) is the first cell of a sheet. The game finds the others by stepping
// through the image, so the sheet gets an image to itself.
Record SpriteReader::ReadCell(const Call& call, const Where& where) {
  Require(call.arguments.size() == 3, where, "cell takes a picture, a width and a height");
  const std::string& sheet = call.arguments[0];

  // Keyed by the picture expression, so cells of different sizes cut from one sheet share its
  // image. A new sheet takes the lowest index that has no image so far.
  if (!sheets_.contains(sheet)) {
    int index = 0;
    while (set_.FindImage(index)) ++index;
    set_.SetImage(index, studio_.Paint(sheet, where));
    sheets_[sheet] = index;
  }
  const Box first{0, 0, Number(call.arguments[1], where), Number(call.arguments[2], where)};
  return Record::Piece(sheets_.at(sheet), first, 0, 0);
}

// posed(IMAGE,POSE,FRAME,CODE) is one layer of a guest's pose, under another image index.
Record SpriteReader::ReadPosed(const Call& call, const Where& where) const {
  Require(call.arguments.size() == 4, where, "posed takes an image, a pose, a frame and a code");
  const auto number = [&](size_t i) { return Number(call.arguments[i], where); };

  const Animation* pose = build_.FindAnimation("body", number(1));
  Require(pose != nullptr, where, "the people stage has not built {}", call.arguments[1]);
  // Frame numbers wrap round: in a pose of 8 frames, 9 means frame 1. The first layer whose tex
  // equals the code is returned with only its tex changed, so it keeps its place and size.
  for (Record record : pose->RecordsAt(number(2) % pose->FrameCount())) {
    if (record.tex != number(3)) continue;
    record.tex = number(0);
    return record;
  }
  Fail(where, "{} has no layer with code {}", call.arguments[1], call.arguments[3]);
}

}  // namespace content
