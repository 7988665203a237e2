#pragma once

#include "framework/app/application.h"
#include "framework/formats/archive_format.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"

namespace support {

// The framework without a game: a bare host "on the device", an empty package and data folder, a
// recording device and the virtual clock.
class Sandbox {
 public:
  static constexpr int64_t START_TIME = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC
  static constexpr int PID = 113;

  Sandbox();
  ~Sandbox();

  void AddAsset(const std::string& name, orvo::ByteView data) const;
  void AddAsset(const std::string& name, std::string_view text) const;
  void AddArchive(const std::string& name, const std::map<std::string, std::string>& entries) const;

  // Runs `work` on a worker thread while this one serves as the UI thread. Its error is rethrown.
  void RunOnWorker(const std::function<void()>& work);
  // Serves as the UI thread for that long.
  void Pass(int millis);

  TempFolder folder;
  RecordingDevice device;

 private:
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace support
