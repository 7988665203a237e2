/*
 * Sets up the framework for a test and takes it down again, with the test's thread in the role of
 * the UI thread. The constructor goes from the window, clock and folders to the host, which is
 * started on top of them, and then resets the state that a test should find fresh. The destructor
 * stops the workers before the clock, folder and device go away.
 */
#include "support/sandbox.h"

#include "engine/core/files.h"
#include "engine/system/assets.h"
#include "engine/system/clock.h"
#include "engine/system/data_folder.h"
#include "engine/system/preferences.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/platform/device/process_state.h"
#include "support/test_window.h"

namespace support {

using namespace orvo;

class Sandbox::Host final : public IApplication {
 public:
  Ptr<FormManagerBase> GetFormManager() override { return nullptr; }

 private:
  void OnConfigure() override {
    Config::ZUNO_EDITOR = Config::DEBUG = Config::PRINT = false;
    Config::LANGUAGE = 0;
    Config::PID = PID;
  }
  void OnUpdate() override {}
  void OnDraw() override {}
};

Sandbox::Sandbox() : host_(std::make_unique<Host>()) {
  TestWindow();
  engine::Clock::UseVirtual(START_TIME);
  engine::Assets::SetRoot(folder.Path());
  engine::DataFolder::Set(folder.Path());
  IApplication::Init(*host_);
  host_->CreationStep();

  // Each test starts what it is about itself.
  ResetProcessState();
  engine::Preferences::Open(engine::PreferenceStore::IN_MEMORY);
  // Drops what the start itself asked of the device, so a test sees its own calls alone.
  device.calls.clear();
}

Sandbox::~Sandbox() {
  engine::Clock::StopWorkers();
  engine::Clock::UseReal();
  engine::Assets::SetRoot(engine::files::ExecutableFolder());
  ResetProcessState();
}

void Sandbox::AddAsset(const std::string& name, ByteView data) const {
  engine::files::Write(folder.Path() + "/Data/" + name, data);
}

void Sandbox::AddAsset(const std::string& name, std::string_view text) const {
  AddAsset(name, AsBytes(text));
}

void Sandbox::AddArchive(const std::string& name,
                         const std::map<std::string, std::string>& entries) const {
  Array<ArchiveEntry> packed;
  for (const auto& [entry, content] : entries) packed.push_back({entry, ToBytes(content)});
  AddAsset(name, PackArchive(packed));
}

void Sandbox::RunOnWorker(const std::function<void()>& work) {
  std::atomic<bool> done = false;
  std::exception_ptr failure;
  JThread([&] {
    try {
      work();
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    // Set last, so that `failure` is complete when the waiting thread sees it.
    done = true;
  }).Start();

  while (!done) Pass(1);
  if (failure) std::rethrow_exception(failure);
}

void Sandbox::Pass(int millis) {
  for (int i = 0; i < millis; ++i) {
    // Work on a worker may wait for a method to run here, so they are run before each millisecond
    // of sleep.
    host_->ExecuteUIMethods();
    engine::Clock::Sleep(1);
  }
}

}  // namespace support
