#pragma once

#include "framework/app/application.h"
#include "game/prelude.h"

namespace orvo {
class SoundBase;
}

namespace game {

// The game's application object: starts the boot screen, drives the screens and is the last to
// catch whatever error escapes them.
class Main : public IApplication {
 public:
  Main();

  static Main& GetInstance();

  // Silences the music until a moment after the jingle has ended; null brings it back now.
  static void SetJingle(const Shared<SoundBase>& sound);
  static Shared<SoundBase> GetJingle();

  Ptr<FormManagerBase> GetFormManager() override;

  // A game in play is being left without its automatic save, which failed: the process should
  // say so with its exit status.
  void NoteLeftUnsaved() { leftUnsaved_ = true; }
  bool LeftUnsaved() const { return leftUnsaved_; }
  // The boot could not load what the game needs, so the game did not start: the exit status says
  // so too. A boot that works clears it.
  void NoteCouldNotStart(bool couldNot) { couldNotStart_ = couldNot; }
  bool CouldNotStart() const { return couldNotStart_; }
  // The game cannot go on, and the player is shown why in `shown`: whoever started it learns it
  // too, on standard error, first in the box's words as one line, then in the system's. The exit
  // status says so as well.
  void TellCannotStart(const std::string& shown, const std::exception& error);

 protected:
  void OnConfigure() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnDestroy() override;
  bool OnQuitRequest() override;
  void OnFatalError(const std::string& shown, const std::exception& error) override;

 private:
  void WaitOutJingle();
  // Both are called while the error is being handled.
  void ReportErrorInGame(const std::exception& error);
  void ReportErrorOutsideGame(const std::exception& error);

  Shared<SoundBase> jingle_;
  int jingleWait_ = 0;  // updates from its end until the music comes back
  bool leftUnsaved_ = false;
  bool couldNotStart_ = false;
};

}  // namespace game
