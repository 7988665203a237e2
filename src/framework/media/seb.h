#pragma once

#include "framework/base/prelude.h"
#include "framework/media/sprite_record.h"

namespace orvo {

class Graphics;
class Image;
class ResourceManager;
class Seb;
struct SebData;

using ImageTable = Array<Shared<Image>>;

// The layers of one frame, looked up as they are read. Valid as long as its animation.
class SpriteFrame {
 public:
  struct Iterator {
    const SpriteFrame* frame;
    int layer;

    OptionalSprite operator*() const { return (*frame)[layer]; }
    void operator++() { ++layer; }
    bool operator==(const Iterator&) const = default;
  };

  SpriteFrame(const Seb& seb, int frameNo) : seb_(&seb), frameNo_(frameNo) {}

  int Length() const;
  OptionalSprite operator[](int layer) const;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, Length()}; }

 private:
  const Seb* seb_;
  int frameNo_;
};

// A sprite animation: layers of key records, between which positions move linearly.
class Seb {
 public:
  static constexpr int TEXID_NONE = -1;
  static constexpr int TEXID_FRECT = -2;
  static constexpr int TEXID_RECT = -3;
  static constexpr int TEXID_LINE = -4;
  static constexpr int TEXID_HIDELINE = -8;  // invisible markers that the game reads
  static constexpr int TEXID_HIDERECT = -9;

  static constexpr int ALL_LAYERS = -1;

  // Throws when the file is damaged.
  explicit Seb(ByteView data);
  // Shares the other's records, but starts at frame 0, unmirrored and without a cache.
  Seb(const Seb& seb);
  Seb& operator=(const Seb&) = delete;
  void Dispose();

  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& GetName() const { return name_; }
  std::string ToString() const { return "[" + name_ + "] Seb"; }
  Ptr<ResourceManager> GetManager() const { return manager_; }
  void SetManager(Ptr<ResourceManager> manager) { manager_ = manager; }

  int GetMaxFrame() const { return maxFrame_; }
  int GetCurFrame() const { return currentFrame_; }
  int GetLayersNum() const;
  // Steps to the next frame, round and round.
  void Frame();

  // None for a frame outside the layer's keys. Throws for a layer that does not exist.
  OptionalSprite GetSprite(int frameNo, int lineNo) const;
  SpriteFrame GetSprites(int frameNo) const { return {*this, frameNo}; }

  void Reverse(bool u, bool v);
  bool IsFlipHorizontal() const { return flipU_; }
  // Remembers the last `size` lookups of each layer.
  void SetCacheSize(int size);

  Rect GetBoundingRect() const;
  Rect GetBoundingRect(int frame) const;

  // The current frame.
  void Draw(Graphics& g, float x, float y, const ImageTable& img, int lineNo = ALL_LAYERS) const;
  void DrawFrame(Graphics& g, float x, float y, const ImageTable& img, int frame,
                 int lineNo = ALL_LAYERS) const;
  // The same with the images of the animation's own manager.
  void DrawFrame(Graphics& g, float x, float y, int frame, int lineNo = ALL_LAYERS) const;
  static void Draw(Graphics& g, float x, float y, const ImageTable& img, const OptionalSprite& sp);
  // Pushes the render mode that a blended record asks for; false when it asks for none.
  static bool PushBlend(Graphics& g, const SpriteRecord& sprite);

 private:
  OptionalSprite Interpolate(int frameNo, int lineNo) const;
  SpriteRecord Mirror(SpriteRecord record) const;
  Rect Mirror(Rect rect) const;

  std::string name_;
  Shared<const SebData> data_;
  Ptr<ResourceManager> manager_;
  int currentFrame_ = 0;
  int maxFrame_ = 0;
  bool flipU_ = false;
  bool flipV_ = false;
  size_t cacheSize_ = 0;
  mutable Array<std::vector<SpriteRecord>> cache_;  // by layer, the latest lookup first
};

}  // namespace orvo
