#pragma once

#include <variant>

#include "framework/app/touch/touch_component.h"
#include "game/prelude.h"

namespace orvo {
struct SpriteRecord;
}

namespace game {

class HumanBase;

// The short answer to a touch: a picture that swells and fades within 400 ms.
class TouchEffect {
 public:
  enum { ID_BUTTON = 0, ID_BUILDTAB = 1, ID_HUMAN = 2, ID_MAPCHIP = 3 };

  struct ButtonPicture {
    static ButtonPicture Of(const ResourceManager& res, const SpriteRecord& sprite);
    void Draw(Graphics& g, float x, float y, float w, float h) const;

    Shared<Image> image;
    float width;  // as drawn, in surface units
    float height;
    float sourceX, sourceY, sourceWidth, sourceHeight;
  };
  // What a touch on the map was about. These two kinds of effect draw nothing.
  struct Figure {
    Shared<HumanBase> figure;
    Point mapOrigin;
  };
  struct MapCell {
    Point cell;
    int buildNo;
  };
  using Argument = std::variant<std::monostate, ButtonPicture, Figure, MapCell>;

  TouchEffect(SurfaceBase& surface, int id, float x, float y, Ptr<const TouchComponent> component,
              Argument argument = {});

  // Moves the effect on; true when it has finished.
  bool Frame();
  void Draw(Graphics& g) const;

  Ptr<SurfaceBase> surface_;
  int id_;
  float x_;  // surface units
  float y_;
  float vx_ = 0;  // units per second
  float vy_ = 0;
  float ax_ = 0;  // only ever brakes
  float ay_ = 0;
  int64_t key_;  // of the touched component; 0 without one
  Argument arg_;

 private:
  void DrawSwelling(Graphics& g, const ButtonPicture& picture, Point offset, float growth,
                    int opacity) const;

  int64_t time_;  // when it started, in milliseconds
  int64_t lastFrameTime_;
};

// The running touch effects of all surfaces.
class TouchEffectManager {
 public:
  static TouchEffectManager& GetInstance();

  Shared<TouchEffect> AddEffect(SurfaceBase& surface, int id, float x, float y,
                                Ptr<const TouchComponent> component,
                                TouchEffect::Argument argument = {});
  void Add(Shared<TouchEffect> effect) { effects_.push_back(std::move(effect)); }
  const Array<Shared<TouchEffect>>& GetEffects() const { return effects_; }

  void RemoveEffect(int index);
  void RemoveEffect(const TouchEffect& effect);
  void RemoveId(int id);
  void RemoveComponentId(const SurfaceBase& surface, int componentId);
  void RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey);
  void RemoveSurface(const SurfaceBase& surface);
  void Clear() { effects_.clear(); }

  void Frame();
  void Draw(Graphics& g) const;

 private:
  Array<Shared<TouchEffect>> effects_;  // in the order started
};

}  // namespace game
