/*
 * Turns an animation into the bytes of a sprite animation file, high byte first. EncodeSeb reduces
 * each layer to the keys at which something changes, picks one file version that can hold all of
 * them, and then writes a header followed by the keys layer by layer. The version is settled
 * before the first byte goes out, because it decides the header, the layer prefix and the form of
 * each key.
 */
#include "content/core/sprites/seb_writer.h"

#include <algorithm>

namespace content {
namespace {

using namespace orvo::seb_format;

struct Key {
  int frame;
  Record record;
};

using Layer = std::vector<Key>;

// A gap in the middle of a layer needs a key of its own, or the record before it would stay.
Layer EveryFrame(const Animation& animation, int layer) {
  // The keys run without holes from the first shown frame to the last. With records at frames 1
  // and 3 of five, the keys are 1, 2 (blank) and 3: frame 0 is skipped at the push and frame 4 is
  // cut by the resize.
  Layer keys;
  size_t lastShown = 0;
  for (int frame = 0; frame < animation.FrameCount(); ++frame) {
    const Record* record = animation.At(frame, layer);
    if (record || !keys.empty()) keys.push_back({frame, record ? *record : Record()});
    if (record) lastShown = keys.size();
  }
  keys.resize(lastShown);
  return keys;
}

// A held record keeps its last frame as a key only where the next key would make it slide.
Layer KeyFrames(const Animation& animation, int layer) {
  const Layer all = EveryFrame(animation, layer);
  Layer keys;
  for (size_t i = 0; i < all.size(); ++i) {
    const Record& record = all[i].record;
    // A record held over frames 0 to 4 gives keys 0 and 4 if x or y differs at frame 5, but only
    // key 0 if just its picture changes there. The last shown frame is a key in either case.
    const bool opens = i == 0 || all[i - 1].record != record;
    const bool closes =
        i + 1 == all.size() || all[i + 1].record.x != record.x || all[i + 1].record.y != record.y;
    if (opens || closes) keys.push_back(all[i]);
  }
  return keys;
}

bool NeedsVersion0(const Key& key) {
  const Record& record = key.record;
  // Version 1 writes flips only for images, so a flip on a negative texture would be lost there.
  if (record.tex >= 0) return false;
  return record.flipU || record.flipV || (record.tex != TEXID_HIDELINE && (record.u || record.v));
}

bool NeedsVersion1(const Key& key) {
  const Record& record = key.record;
  // Version 0 has no field for an image's blend and stores a shape's colour without its alpha.
  return record.blend != BLEND_NONE && (record.tex >= 0 || Alpha(record.color) != V0_BLEND_ALPHA);
}

bool AnyKey(const std::vector<Layer>& layers, bool (*test)(const Key&)) {
  return std::ranges::any_of(layers,
                             [&](const Layer& keys) { return std::ranges::any_of(keys, test); });
}

void PutByte(Blob& out, int value) {
  // Only the low eight bits are kept, which PutShorts relies on: 300 goes out as 1, then 44.
  out.push_back(static_cast<char>(value));
}

void PutShorts(Blob& out, std::initializer_list<int> values) {
  for (const int value : values) {
    PutByte(out, value >> 8);
    PutByte(out, value);
  }
}

void PutVersion0(Blob& out, const Key& key) {
  const Record& record = key.record;
  PutShorts(out, {key.frame, record.tex, record.u, record.v, record.width, record.height, record.x,
                  record.y});
  if (IsShape(record.tex)) {
    // Blend and red share the first short, green and blue the second, so shapes and images both
    // take 20 bytes.
    PutShorts(out, {V0_BLEND_BYTES[record.blend] << 8 | Red(record.color),
                    Green(record.color) << 8 | Blue(record.color)});
  } else {
    PutShorts(out, {record.flipU, record.flipV});
  }
}

void PutVersion1(Blob& out, const Key& key) {
  const Record& record = key.record;
  // The length of a key varies here: colour, source corner and flips are present only if the
  // texture and blend call for them, so a reader must apply the same tests in the same order.
  PutShorts(out, {key.frame, record.tex, record.x, record.y});
  PutByte(out, record.blend);
  if (V1HasColor(record.tex, record.blend)) {
    PutShorts(out, {static_cast<int>(record.color >> 16), static_cast<int>(record.color & 0xFFFF)});
  }
  if (V1HasSource(record.tex)) PutShorts(out, {record.u, record.v});
  PutShorts(out, {record.width, record.height});
  if (record.tex >= 0) {
    PutByte(out, (record.flipU ? V1_FLIP_U : 0) | (record.flipV ? V1_FLIP_V : 0));
  }
}

}  // namespace

Blob EncodeSeb(const Animation& animation, const Where& where) {
  Require(animation.FrameCount() > 0, where, "an animation has at least one frame");

  std::vector<Layer> layers;
  layers.reserve(animation.LayerCount());
  for (int layer = 0; layer < animation.LayerCount(); ++layer) {
    layers.push_back(KeyFrames(animation, layer));
  }

  // One key that needs version 1 moves the whole file to it, hence the check that no other key
  // depends on version 0.
  const bool version1 = AnyKey(layers, NeedsVersion1);
  Require(!version1 || !AnyKey(layers, NeedsVersion0), where,
          "blended records cannot share an animation with markers that carry data");

  Blob out;
  if (version1) PutByte(out, V1_MARK);
  PutShorts(out, {animation.LayerCount(), animation.FrameCount()});
  // A layer without records is still written, with a key count of 0, so that the layers after it
  // keep their places.
  for (const Layer& keys : layers) {
    PutShorts(out, {static_cast<int>(keys.size())});
    if (!version1) PutShorts(out, {0});
    for (const Key& key : keys) (version1 ? PutVersion1 : PutVersion0)(out, key);
  }
  return out;
}

}  // namespace content
