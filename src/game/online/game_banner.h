#pragma once

#include <string>

#include "framework/app/touch/surface_base.h"
#include "framework/base/maths/jrandom.h"
#include "game/prelude.h"

namespace orvo {
class JarInflater;
}

namespace game {

// The black strip under the banner ad. It starts the ad after a delay and, until then, rotates
// the house banners of "banner.dat". With ads off it lies below the screen and does nothing.
class GameBanner : public SurfaceBase {
 public:
  static constexpr int NO_BANNER = -1;
  // Values of its touch components; any other opens the maker's site.
  enum { VALUE_FRIEND = 0, VALUE_AD_OFF = 1 };

  static GameBanner& GetInstance();

  bool Visible() const;
  // Replaces the house banner with another; after any failure none is loaded.
  void Load();
  void Unload();

  void Draw(Graphics& g) override;
  void OnTouchEvent(const TouchEvent& event) override;
  bool IsGameSurface() const override { return false; }
  void RotateClear() override {}

  int current_ = NO_BANNER;

 private:
  GameBanner();
  Array<int> Candidates(const JarInflater& archive) const;

  Shared<Image> image_;
  int64_t currentBeginTime_ = 0;  // when the house banner was loaded
  int64_t showBeginTime_;         // when the strip was made
  JRandom random_;
  std::string friendBanner_;
};

}  // namespace game
