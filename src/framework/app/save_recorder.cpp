/*
 * Brings a save to the UI thread and runs it under a lock that its owner may take again. SaveGame
 * either goes straight through SaveGameNow or sets a flag, which a forced Unlock turns into a
 * save.
 */
#include "framework/app/save_recorder.h"

#include "framework/app/application.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr int LOCK_POLL_MILLIS = 10;

std::atomic<SaveRecorder*> objectInstance = nullptr;

}  // namespace

SaveRecorder::SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {
  objectInstance = this;
}

SaveRecorder::~SaveRecorder() {
  // A newer recorder may have taken the place already and must keep it.
  if (objectInstance == this) objectInstance = nullptr;
}

Ptr<SaveRecorder> SaveRecorder::GetInstance() {
  return objectInstance.load();
}

void SaveRecorder::SaveGame(bool automatic, bool immediate) {
  IApplication::GetCurrentApp()->RunOnUiThread([&] {
    if (immediate) {
      SaveGameNow(automatic);
    } else {
      (automatic ? autoSaveReserved_ : manualSaveReserved_) = true;
    }
  });
}

void SaveRecorder::SaveGameNow(bool automatic) {
  Lock();
  // Also releases the lock when the writer throws.
  ScopeExit unlock([this] { Unlock(); });

  OrvoBase& service = OrvoBase::GetInstance();
  if (!automatic) CancelAutoSave();
  service.OnSaveGameBegin();
  OnSaveGame(automatic);
  service.OnSaveGameEnd();
}

void SaveRecorder::SaveSystem() {
  IApplication::GetCurrentApp()->RunOnUiThread([this] { OnSaveSystem(); });
}

void SaveRecorder::Lock() {
  while (!TryLock()) JThread::Sleep(LOCK_POLL_MILLIS);
}

bool SaveRecorder::TryLock() {
  std::lock_guard guard(lockMutex_);
  // The owner gets through and adds a level, so a save asked for during the locked update does not
  // wait for itself.
  if (lockThreadCount_ > 0 && lockThread_ != std::this_thread::get_id()) return false;

  lockThread_ = std::this_thread::get_id();
  ++lockThreadCount_;
  return true;
}

void SaveRecorder::Unlock(bool forced) {
  {
    std::lock_guard guard(lockMutex_);
    lockThreadCount_ = forced ? 0 : std::max(lockThreadCount_ - 1, 0);
  }
  if (!forced) return;

  // Outside the guard, because the save takes lockMutex_ again and a std::mutex cannot be locked
  // twice by one thread.
  RunReservedSave(manualSaveReserved_, false);
  RunReservedSave(autoSaveReserved_, true);
}

void SaveRecorder::RunReservedSave(bool& reserved, bool automatic) {
  // Cleared first, so a failed save is not tried again at the next release.
  if (!std::exchange(reserved, false)) return;
  try {
    SaveGame(automatic, true);
  } catch (const std::exception& error) {
    Log::Error("reserved save", error);
  }
}

}  // namespace orvo
