#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "framework/base/prelude.h"

namespace orvo {

// Decides where and when a save runs, never what it writes: on the UI thread, one at a time. The
// saves may be asked for from any thread; they return when done and raise the writer's error.
class SaveRecorder {
 public:
  virtual ~SaveRecorder();

  // Null before a recorder exists.
  static Ptr<SaveRecorder> GetInstance();

  // `automatic` picks the automatic slots. A save that is not `immediate` is only reserved, and
  // runs at the end of the frame's update.
  void SaveGame(bool automatic = false, bool immediate = true);
  void SaveSystem();

  // The save lock, re-entrant for its owner. The screen manager holds it during each update.
  void Lock();
  // A forced release drops every level and then runs the reserved saves.
  void Unlock(bool forced = false);
  // Automatic saves run on the UI thread like any other, so none can be under way to cancel.
  void CancelAutoSave() {}

 protected:
  explicit SaveRecorder(bool existAutoSave);

  virtual void OnSaveGame(bool automatic) = 0;
  virtual void OnSaveSystem() = 0;

  const bool existAutoSave_;

 private:
  void SaveGameNow(bool automatic);
  bool TryLock();
  void RunReservedSave(bool& reserved, bool automatic);

  bool manualSaveReserved_ = false;
  bool autoSaveReserved_ = false;

  std::mutex lockMutex_;  // guards the two below
  std::thread::id lockThread_;
  int lockThreadCount_ = 0;
};

}  // namespace orvo
