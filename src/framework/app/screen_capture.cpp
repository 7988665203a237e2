/*
 * Takes a series of screenshots, one for each entry of a table, and stores them as PNG files.
 * FormManagerBase::Capture starts a thread on which ScreenCapture::Run works through the table.
 * For a picture the shape of the canvas is set, the engine writes a temporary file, and Store
 * reads, fits and saves it; these steps run on the UI thread. stopFrame_ spaces them by a number
 * of frames, and the game stays paused from the constructor until Restore.
 */
#include "engine/core/files.h"
#include "engine/system/clock.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/app/touch/surface_base.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

constexpr int FRAMES_TO_SETTLE = 10;
constexpr int POLL_MILLIS = 10;
constexpr int64_t SCREENSHOT_TIMEOUT_MICROS = 10'000'000;
// A shot whose longer side is below this is thrown away and taken again.
constexpr int MIN_SCREENSHOT_SIDE = 100;

struct CaptureEntry {
  std::optional<Size> size;
  std::string suffix;
};

// "500:1000,_a" gives the size 500 x 1000 and the suffix _a; ",_a" gives no size, and the picture
// is then fitted to the view.
CaptureEntry ParseEntry(const std::string& text) {
  const Array<std::string> parts = StringUtil::Split(text, ",");
  CaptureEntry entry;
  if (parts.HasIndex(0) && !parts[0].empty()) {
    const Array<std::string> sides = StringUtil::Split(parts[0], ":");
    entry.size = Size{JInteger::ParseInt(sides[0]), JInteger::ParseInt(sides[1])};
  }
  if (parts.HasIndex(1)) entry.suffix = parts[1];
  return entry;
}

// Keeps the top of the picture: what is too high is cut off, what is missing is black.
Shared<Image> FitToSize(Shared<Image> image, Size size) {
  const int width = image->GetWidth();
  const int height = image->GetHeight();
  // The source height that has the wanted shape. A picture of 1000 x 1500 for 500 x 1000 needs
  // 1000 * 1000 / 500 = 2000 rows, so 500 black ones are added below.
  const int needed = ToInt(static_cast<float>(width * size.height) / size.width + 0.1f);

  if (needed > height) {
    auto padded =
        Image::CreateImage(width, needed, Image::Format::ARGB32, Image::Filter::Trilinear);
    padded->Clear(Graphics::BLACK);
    padded->SetARGBPixels(0, 0, width, height, image->GetARGBPixels(0, 0, width, height));
    image = padded;
  }
  image->Resize(size.width, size.height, 0, 0, width, needed);
  return image;
}

}  // namespace

// One run of screenshots. It lives on a thread of its own and hops to the UI thread for each step.
class ScreenCapture {
 public:
  ScreenCapture(FormManagerBase& forms, SurfaceBase& view, bool temporary)
      : forms_(forms),
        view_(view),
        temporary_(temporary),
        wasPaused_(forms.IsPause()),
        wasFullscreen_(canvas_.IsFullscreen()),
        stopFrame_(app_.GetTotalFrames()) {
    forms_.SetPause(true);
    canvas_.Fullscreen(true);
    forms_.capturing_ = true;
  }

  void Run(const Array<std::string>& table, const FormManagerBase::OnCaptureCompleted& completed) {
    try {
      for (const std::string& text : table) {
        const CaptureEntry entry = ParseEntry(text);
        while (!TakePicture(entry)) continue;
      }
      // Runs on this thread and before Restore; when a picture has failed with an error it is not
      // called.
      if (completed) completed(files_);
    } catch (const std::exception& error) {
      Log::Info(error);
      OrvoPlugin::ShowToast(LT("图片无法保存。"));
    }
    app_.RunOnUiThread([this] { Restore(); });
  }

 private:
  // False when it has to be taken again.
  bool TakePicture(const CaptureEntry& entry) {
    // The number grows with a retake too, so one try does not read the file of another.
    const std::string path =
        fmt::format("{}/temporary_screenshot{}.png", app_.GetDataPath(), forms_.captureCount_++);

    AfterSettling([&] {
      if (entry.size) canvas_.SetAspectRatio(entry.size->width, entry.size->height);
    });
    Shoot(path);
    const bool stored = app_.RunOnUiThread([&] { return Store(path, entry); });
    stopFrame_ = app_.GetTotalFrames();
    return stored;
  }

  // The screens get some frames to lay themselves out between two steps.
  void AfterSettling(const std::function<void()>& step) {
    while (app_.GetTotalFrames() - stopFrame_ < FRAMES_TO_SETTLE) JThread::Sleep(POLL_MILLIS);
    app_.RunOnUiThread(step);
    // A step at frame 120 lets the next one start at frame 130 at the earliest.
    stopFrame_ = app_.GetTotalFrames();
  }

  void Shoot(const std::string& path) {
    enum Outcome { PENDING, WRITTEN, FAILED };
    // Shared with the callback, which may still come after the wait has timed out and this method
    // has left.
    const auto outcome = std::make_shared<std::atomic<Outcome>>(PENDING);

    AfterSettling([&] {
      engine::MainLoop::RequestScreenshot(path, [outcome](bool written) {
        *outcome = written ? WRITTEN : FAILED;
        engine::Clock::Notify();
      });
    });
    engine::Clock::WaitUntil([&] { return *outcome != PENDING; }, SCREENSHOT_TIMEOUT_MICROS);
    // A timeout leaves PENDING and counts as a failure, which ends the whole run.
    if (*outcome != WRITTEN) throw IOException("cannot write " + path);
  }

  bool Store(const std::string& path, const CaptureEntry& entry) {
    const std::optional<Bytes> shot = engine::files::Read(path);
    if (!shot) throw IOException("cannot read " + path);
    engine::files::Delete(path);

    const Shared<Image> image = Image::Load(*shot, Image::Format::ARGB32, Image::Filter::Trilinear);
    if (std::max(image->GetWidth(), image->GetHeight()) < MIN_SCREENSHOT_SIDE) return false;

    try {
      Save(*(entry.size ? FitToSize(image, *entry.size) : FitToView(image)), entry.suffix);
    } catch (const std::exception& error) {
      // A picture that cannot be fitted or saved is left out of files_ and not taken again.
      Log::Info(error);
    }
    return true;
  }

  // The view's rectangle, in game units.
  Shared<Image> FitToView(const Shared<Image>& image) const {
    const float scale = app_.GetScaleRatio(false);
    // The scale is a percentage: a view 1080 wide at scale 150 gives 108000 / 150 = 720.
    const int width = ToInt(static_cast<float>(view_.GetWidth() * 100) / scale + 0.1f);
    const int height = ToInt(static_cast<float>(view_.GetHeight() * 100) / scale - 1 + 0.1f);
    image->Resize(width, height, view_.GetX(), view_.GetY(), view_.GetWidth(),
                  view_.GetHeight() - 1);
    return image;
  }

  void Save(const Image& image, const std::string& suffix) {
    const auto save = temporary_ ? OrvoPlugin::SaveToTmpCaptureDirectory : OrvoPlugin::SaveToSd;
    if (const auto file = save("{date}" + suffix + ".png", image.EncodePng())) {
      files_.push_back(*file);
    }
  }

  void Restore() {
    // Set directly, since SetPause(true) would also call Deactivate.
    forms_.pause_ = wasPaused_;
    forms_.capturing_ = false;
    canvas_.Fullscreen(wasFullscreen_);
    canvas_.SetAspectRatio();
  }

  // Must stay ahead of wasFullscreen_ and stopFrame_: members are initialised in this order, and
  // those two read canvas_ and app_.
  IApplication& app_ = *IApplication::GetCurrentApp();
  Canvas& canvas_ = Canvas::GetInstance();
  FormManagerBase& forms_;
  SurfaceBase& view_;
  const bool temporary_;
  const bool wasPaused_;
  const bool wasFullscreen_;
  int stopFrame_;  // of the latest step
  Array<std::string> files_;
};

void FormManagerBase::Capture(SurfaceBase& view,
                              const std::optional<Array<std::string>>& captureTables,
                              OnCaptureCompleted onCompleted, bool saveToTmpDirectory) {
  // A second run would take the first one's pause for the player's, and keep it.
  if (capturing_) return;

  // An empty table is not replaced: it takes no picture and still reports completion.
  const Array<std::string> table = captureTables.value_or(
      Array<std::string>{"1242:2208,_1242_2208_55inch", "2048:2732,_2048_2732_129inch"});
  const auto capture = MakeShared<ScreenCapture>(*this, view, saveToTmpDirectory);
  // The copied pointer keeps the capture alive on its thread; the manager and the view are held by
  // reference and must outlast the run.
  JThread([capture, table, onCompleted = std::move(onCompleted)] {
    capture->Run(table, onCompleted);
  }).Start();
}

}  // namespace orvo
