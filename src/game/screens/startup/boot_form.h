#pragma once

#include <atomic>
#include <exception>
#include <string>

#include "framework/base/maths/jrandom.h"
#include "game/ui/my_form_base.h"

namespace game {

class BootReader;

// The first screen. While its loader thread reads the resources and tables and starts the online
// service, it shows a gauge under falling snow; then it hands over to the title.
class BootForm : public MyFormBase {
 public:
  enum State { STATE_BOOT = 0, STATE_LOAD = 1, STATE_ERROR = 3, STATE_FINISH = 4 };

  BootForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  std::string ToString() const override;

  // Whether enough has been loaded for the game's own windows.
  static bool CanShowMenus();
  // Takes over the scores that the service remembers. Blocks on the network.
  void UpdateScoreFromNetwork();

  std::atomic<int> state_ = STATE_BOOT;
  // The gauge, advanced by the loader thread.
  std::atomic<int> loadMax_ = 0;
  std::atomic<int> loadCnt_ = 0;

 private:
  struct Snow {
    int x_;
    int y_;
    int size_;  // its sprite frame; bigger flakes fall faster
  };

  // What went wrong on the loader thread, which alone knows its HTTP state.
  struct Failure {
    std::string text;
    std::exception_ptr error;
    int httpCode = 0;
    std::string httpUrl;
    std::string httpText;
  };

  void InitApp();
  void ChangeState(int state);

  void Run(int splashFrames);
  void UpgradeSystemSave();
  void Load(BootReader& reader);
  void PlaySplashToItsEnd(int splashFrames);
  void Fail(const std::exception& error, const std::string& text);

  void ReportFailure();
  void ReportFailureNatively();
  // Whoever started the game learns why it cannot, in the words of the box that the player sees.
  void TellWhy(const std::string& shown) const;
  void OfferErrorReport(const std::string& text);

  void LoadBox(Graphics& g, const std::string& text, int dots, int count, int total);
  void DrawGauge(Graphics& g, int x, int y, int ratio);
  void SnowUpdate();

  int frame_ = 0;  // drives the dots of the loading text
  std::atomic<bool> serviceStarted_ = false;
  std::atomic<int> slideWait_ = 0;  // frame of the splash animation
  std::atomic<bool> finished_ = false;
  Failure failure_;  // valid in STATE_ERROR
  int errLine_ = 0;
  Shared<ResourceManager> resLoad_;
  Array<Snow> snows_;  // smallest first
  int snowCount_ = 0;  // frames since the last new flake
  int snowNext_ = 0;
  // The flakes' own: the loader thread draws from the game's generator meanwhile.
  JRandom snowRandom_;
};

}  // namespace game
