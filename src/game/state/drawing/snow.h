#pragma once

#include "game/map/map_fwd.h"

namespace game {

// Falling snow over a screen. The screen steers it through callbacks.
class Snow {
 public:
  struct Batch {
    int nextFrames;  // until the batch after this one
    int flakes;
  };

  using GetScale = std::function<int()>;                 // zoom in percent
  using ShowSnow = std::function<bool(int px, int py)>;  // may a flake show here?
  using WindPow = std::function<float()>;                // pixels a frame, sideways
  using CreateInfo = std::function<Batch()>;
  using Size = std::function<int()>;  // picture of a new flake

  struct Particle {
    Particle() { Init(); }
    void Init();
    // False once it has melted.
    bool Update(float wind);

    float x_ = 0;
    float y_ = 0;
    int size_ = 0;
    float height_ = 0;  // left to fall
    float heightMax_ = 0;
    int delay_ = 0;    // frames before it shows
    float pow_ = 0;    // pixels a frame
    float angle_ = 0;  // of its swing, in degrees
    float add_ = 0;
  };

  // Without `wind` or `create` it makes its own gusts and batches.
  Snow(GetScale scale, ShowSnow show, WindPow wind, CreateInfo create);

  void SetWindPow(WindPow wind) { wind_ = std::move(wind); }
  void SetCreateInfo(CreateInfo info) { create_ = std::move(info); }
  void SetSize(Size size) { size_ = std::move(size); }
  int GetParticleCount() const { return particle_.Length(); }

  // One frame of changing gusts; a storm blows hard and always to the right.
  float BlowGusts(bool storm);
  // Moves the flakes one frame and draws them.
  void Draw(Graphics& g);

  int windCount_ = 0;  // frames since the gust began
  int windNext_ = 0;   // its length
  float windPow_ = 0;  // the wind being eased to
  float windOldPow_ = 0;

 private:
  void CreateBatch();

  Array<Particle> particle_;
  int count_ = 0;  // frames since the last batch
  int next_ = 0;
  GetScale scale_;
  ShowSnow showSnow_;
  WindPow wind_;
  CreateInfo create_;
  Size size_;
};

}  // namespace game
