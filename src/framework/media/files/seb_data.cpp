/*
 * Decodes a sprite-animation file of either version into layers of key records. The first byte
 * tells the versions apart, and in version 0 it is also the high byte of the layer count. The
 * frame count and the layers follow, all read from one stream, so the order of the reads is the
 * file format.
 */
#include "framework/media/files/seb_data.h"

#include "framework/base/streams.h"
#include "framework/formats/seb_format.h"
#include "framework/io/stream_util.h"

namespace orvo {
namespace {

namespace format = seb_format;

constexpr int OPAQUE = 0xFF;

class SebReader {
 public:
  explicit SebReader(ByteView file) : stream_(file) {}

  SebData Read() {
    const int mark = StreamUtil::ReadByte(stream_);
    if (mark < format::V1_MARK) throw FormatException("unknown animation file version");
    isVersion1_ = mark == format::V1_MARK;

    const int layerCount = isVersion1_ ? Count() : mark << 8 | Byte();
    SebData data;
    // Only the number of rectangles comes from the file; their contents and boundingRect are not
    // filled here.
    data.frameRects.resize(Count());
    for (int i = 0; i < layerCount; i++) data.layers.push_back(ReadLayer());
    return data;
  }

 private:
  int Byte() { return StreamUtil::ReadUnsignedByte(stream_); }
  int Short() { return StreamUtil::ReadShort(stream_); }
  int Count() {
    const int count = Short();
    if (count < 0) throw FormatException("negative count in an animation file");
    return count;
  }

  Array<SpriteRecord> ReadLayer() {
    const int keyCount = Count();
    // Version 0 has one more value here, which must be consumed to keep the later reads aligned.
    if (!isVersion1_) Short();

    Array<SpriteRecord> keys;
    for (int i = 0; i < keyCount; i++) {
      key_.frameNo = Short();
      key_.texId = Short();
      isVersion1_ ? ReadVersion1Fields() : ReadVersion0Fields();
      if (key_.blend == format::BLEND_TRANSLUCENT && key_.Alpha() == OPAQUE) key_.blend = 0;

      // Frames must strictly rise, so two keys on the same frame are refused too.
      if (!keys.empty() && key_.frameNo <= keys.back().frameNo) {
        throw FormatException("the keys of an animation layer are out of order");
      }
      keys.push_back(key_);
    }
    return keys;
  }

  void ReadVersion0Fields() {
    for (int* field : {&key_.u, &key_.v, &key_.w, &key_.h, &key_.transX, &key_.transY}) {
      *field = Short();
    }
    // The mask undoes the sign extension, so that flipU >> 8 below lies between 0 and 255.
    const int flipU = Short() & 0xFFFF;
    const int flipV = Short() & 0xFFFF;

    // The game's markers use these bits too.
    key_.reversU = flipU & 1;
    key_.reversV = flipV & 1;
    key_.blend = format::BLEND_NONE;
    key_.color = -1;
    if (key_.texId >= 0) return;

    for (int code = 0; code < engine::Count(format::V0_BLEND_BYTES); code++) {
      if (flipU >> 8 == format::V0_BLEND_BYTES[code]) key_.blend = code;
    }
    const int alpha = key_.blend == format::BLEND_NONE ? OPAQUE : format::V0_BLEND_ALPHA;
    // Without a blend, flipU 0x0012 and flipV 0x3456 give the color 0xFF123456.
    key_.color = alpha << 24 | (flipU & 0xFF) << 16 | flipV;
  }

  // color, u and v are read only when texId and blend call for them. Otherwise the value of the
  // key before stands, even across the start of a layer.
  void ReadVersion1Fields() {
    key_.transX = Short();
    key_.transY = Short();
    key_.blend = Byte();
    if (format::V1HasColor(key_.texId, key_.blend)) key_.color = StreamUtil::ReadInt(stream_);
    if (format::V1HasSource(key_.texId)) {
      key_.u = Short();
      key_.v = Short();
    }
    key_.w = Short();
    key_.h = Short();

    // A key without a texture has no flip byte, so its flips are cleared and not carried over.
    const int flips = key_.texId >= 0 ? Byte() : 0;
    key_.reversU = (flips & format::V1_FLIP_U) != 0;
    key_.reversV = (flips & format::V1_FLIP_V) != 0;
  }

  ByteArrayInputStream stream_;
  bool isVersion1_ = false;
  SpriteRecord key_;  // a field that a key does not carry keeps the last key's value
};

}  // namespace

SebData SebData::Read(ByteView file) {
  return SebReader(file).Read();
}

}  // namespace orvo
