/*
 * Turns clip descriptions into animations. ReadFrames expands the keys into one Key per frame,
 * LayersOf asks the rules for the layers of each, and Add evens out the layer counts and stores
 * the sprite set. AddAll decides which sets a clip fills and with which facings. All clips share
 * one PoseBook, so a recipe mixed for one is reused by the next.
 */
#include "content/people/motion/clip.h"

#include <algorithm>

namespace content::people {
namespace {

constexpr int FACING_UP_RIGHT = 135;
constexpr int FACING_DOWN_RIGHT = 45;

struct Key {
  std::string pose;
  int frames = 1;
  int turn = 0;
  int hop = 0;
  int travel = 0;
  int marker = orvo::seb_format::TEXID_NONE;
};

Key ReadKey(const std::string& text, const Where& where) {
  const std::map<char, int Key::*> fields{{'*', &Key::frames},
                                          {'@', &Key::turn},
                                          {'^', &Key::hop},
                                          {'>', &Key::travel},
                                          {'!', &Key::marker}};
  Key key;
  // A word that starts with none of the signs is the pose, and a later one replaces it. "walk *3
  // @90" gives the pose "walk" for 3 frames with a turn of 90.
  for (const std::string& word : Split(text, ' ')) {
    const auto field = fields.find(word.front());
    if (field == fields.end()) {
      key.pose = word;
    } else {
      key.*field->second = static_cast<int>(ParseNumber(word.substr(1), where));
    }
  }
  return key;
}

// One key for every frame.
std::vector<Key> ReadFrames(const Entry& clip) {
  std::vector<Key> frames;
  for (const std::string& text : clip.Texts("keys")) {
    const Key key = ReadKey(text, clip.Place());
    frames.insert(frames.end(), key.frames, key);
  }
  Require(!frames.empty(), clip.Place(), "an animation needs a key");

  const std::vector<float> sweep = clip.Numbers("sweep");
  // Sweeping needs both angles and at least two frames, since the last frame's number is the
  // divisor. A sweep from 0 to 90 over 4 frames adds 0, 30, 60 and 90 to the keys' own turns.
  if (sweep.size() != 2 || frames.size() < 2) return frames;
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    const float share = static_cast<float>(frame) / static_cast<float>(frames.size() - 1);
    frames[frame].turn += static_cast<int>(std::lround(std::lerp(sweep[0], sweep[1], share)));
  }
  return frames;
}

class ClipBuilder {
 public:
  ClipBuilder(const Entry& clip, const ClipRules& rules, PoseBook& poses, SpriteSet& sprites)
      : clip_(clip), rules_(rules), poses_(poses), sprites_(sprites) {}

  void AddAll() {
    const int first = SebNamed(clip_.Name());
    if (clip_.Flag("four")) {
      // The four sets have consecutive ids. Only the two facing right are drawn; the third mirrors
      // the second and the fourth mirrors the first.
      Add(first, FACING_UP_RIGHT);
      Add(first + 1, FACING_DOWN_RIGHT);
      sprites_.SetMirrored(first + 2, first + 1);
      sprites_.SetMirrored(first + 3, first);
    } else {
      Add(first, static_cast<int>(clip_.Number("facing")));
    }

    if (clip_.Has("mirror")) sprites_.SetMirrored(SebNamed(clip_.Text("mirror")), first);
    for (const std::string& text : clip_.Texts("also")) {
      // The key syntax is borrowed here: the pose is the name of a sprite set and the turn its
      // facing. Other signs have no effect.
      const Key other = ReadKey(text, clip_.Place());
      Add(SebNamed(other.pose), other.turn);
    }
  }

 private:
  int SebNamed(const std::string& name) const { return clip_.Id(rules_.prefix, name); }

  std::vector<Record> LayersOf(const Key& key, int seb, int facing) {
    // Recipes apply from left to right, so `over` has the last word on any field it sets.
    const std::string recipe = clip_.Text("under") + "+" + key.pose + "+" + clip_.Text("over");
    // Travel follows the facing of the set and leaves out the key's turn, so a spinning figure
    // still moves in a straight line.
    const Vec travel = Frame::Facing(facing).Along({0, static_cast<float>(key.travel), 0});

    std::vector<Record> layers;
    if (rules_.markerLayer) layers.push_back(Record::Marker(key.marker, 0, 0));
    for (const Record& layer :
         rules_.layers(clip_, seb, {&poses_.Get(recipe), facing + key.turn})) {
      layers.push_back(layer.Moved(std::lround(travel.x), -std::lround(travel.y) - key.hop));
    }
    return layers;
  }

  void Add(int seb, int facing) {
    std::vector<std::vector<Record>> frames;
    size_t layerCount = 0;
    for (const Key& key : ReadFrames(clip_)) {
      frames.push_back(LayersOf(key, seb, facing));
      layerCount = std::max(layerCount, frames.back().size());
    }

    Animation animation;
    for (std::vector<Record>& layers : frames) {
      // Shorter frames are filled up with empty records at the end, so that each frame has the
      // same number of layers.
      layers.resize(layerCount);
      animation.AddFrame(layers);
    }
    sprites_.SetAnimation(seb, animation);
  }

  const Entry& clip_;
  const ClipRules& rules_;
  PoseBook& poses_;
  SpriteSet& sprites_;
};

}  // namespace

void AddClips(const Entry& clips, const ClipRules& rules, PoseBook& poses, SpriteSet& sprites) {
  for (const Entry& clip : clips.Children()) ClipBuilder(clip, rules, poses, sprites).AddAll();
}

}  // namespace content::people
