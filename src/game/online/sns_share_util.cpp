/*
 * Shares text, or text with a screenshot, through the device plugin. For a screenshot the old
 * captures are deleted, a new one is requested, and a callback turns the reported file name into a
 * full path and shares it. Both ways end in Share.
 */
#include "game/online/sns_share_util.h"

#include "engine/core/files.h"
#include "engine/system/data_folder.h"
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/orvo_plugin.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

std::string Prepared(const std::string& text) {
  // Translated first, so that "<br>" in the translated text becomes a line break too.
  return StringUtil::ReplaceEach(LT(text), "<br>", "\n");
}

// The device keeps pictures in a folder beside the one named "Android".
std::optional<std::string> PicturePath(const std::string& file) {
  const std::string& dataPath = engine::DataFolder::Path();
  // The last match counts: "/storage/emulated/0/Android/data" leaves "/storage/emulated/0" as the
  // base. A path without such a folder gives no picture path.
  const std::size_t cut = dataPath.rfind("/Android");
  if (cut == std::string::npos) return std::nullopt;
  return dataPath.substr(0, cut) + "/brantel/" + file;
}

}  // namespace

void SNSShareUtil::ShareText(const std::string& text, const std::string& url) {
  Share(Prepared(text), url, "");
}

void SNSShareUtil::ShareScreenshot(const std::string& text, const std::string& url,
                                   OnCaptureCompleted completed) {
  // Everything is held by value, because the callback runs after this function and its arguments
  // are gone.
  const auto share = [text = Prepared(text), url,
                      completed = std::move(completed)](const Array<std::string>& files) {
    // Called even when no picture was made, so the caller can always restore its screen.
    if (completed) completed();
    if (files.empty()) return;

    const std::optional<std::string> path = PicturePath(files[0]);
    Log::Info("[SNSShareUtil.ShareScreenshot] textureUrl = " + path.value_or("null"));
    if (path) Share(text, url, *path);
  };

  OrvoPlugin::DeleteTmpCaptureDirectory();
  FormManager::GetInstance().Capture(GameView::GetInstance(), GetCaptureTables(), share, false);
}

// The device has finished writing a picture by the time it reports it, so there is nothing to wait
// for.
void SNSShareUtil::Share(const std::string& text, const std::string& url,
                         const std::string& picturePath) {
  // An empty path shares the text alone. A path whose file does not exist shares nothing.
  if (picturePath.empty() || engine::files::Exists(picturePath))
    OrvoPlugin::Share(text, url, picturePath);
}

Array<std::string> SNSShareUtil::GetCaptureTables() {
  const Canvas& canvas = Canvas::GetInstance();
  // One entry at the canvas size, such as "1080:1920,_share_screenshot".
  return {fmt::format("{}:{},_share_screenshot", canvas.GetWidth(), canvas.GetHeight())};
}

}  // namespace game
