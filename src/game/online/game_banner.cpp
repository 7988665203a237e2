/*
 * Runs the strip that shows while no banner ad is loaded. Draw drives it: it frees the house
 * banner while the strip is hidden, starts the ad when its delay is over, has Load fetch a house
 * banner when one is due, and paints the strip black. Load chooses from the indices that
 * Candidates allows. They share current_, the index of the loaded banner, where NO_BANNER means
 * that one is due at once.
 */
#include "game/online/game_banner.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/platform/ads/ads.h"
#include "game/core/game_constants.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int AD_DELAY_MILLIS = 10000;
constexpr int ROTATION_MILLIS = 20000;

enum { BANNER_FRIEND, BANNER_AD_OFF };
constexpr FixedArray FILENAMES{"friend_banner_00.png", "ad_off_banner_00.png", "park_banner_00.png",
                               "park_banner_01.png",   "park_banner_02.png",   "park_banner_03.png",
                               "park_banner_04.png"};

bool IsBeforeTheGame() {
  // Searches the whole stack, so a dialog opened above the title still counts as before the game.
  return std::ranges::any_of(FormManager::GetInstance().FormsFromTop(), [](const auto& form) {
    return form->GetId() == FORMID_BOOT || form->GetId() == FORMID_TITLE;
  });
}

}  // namespace

GameBanner::GameBanner() : showBeginTime_(JSystem::CurrentTimeMillis()) {}

GameBanner& GameBanner::GetInstance() {
  static GameBanner& instance = *new GameBanner;
  return instance;
}

bool GameBanner::Visible() const {
  const Ptr<AdMobView> ad = Canvas::GetInstance().GetAdMobView();
  // The strip counts as hidden when it starts at or below the bottom edge of the screen, or once
  // an ad has loaded.
  return y_ < IApplication::GetCurrentApp()->GetHeight() && !(ad && ad->IsLoad());
}

void GameBanner::Draw(Graphics& g) {
  if (Canvas::GetInstance().GetSurfaceManager()->IsRotating()) return;
  // Unloading also resets current_, so a strip that comes back begins with the friend banner
  // again.
  if (!Visible()) return Unload();

  const int64_t now = JSystem::CurrentTimeMillis();
  const Ptr<AdMobView> ad = Canvas::GetInstance().GetAdMobView();
  // The delay runs from the making of the strip, not from its first drawing.
  if (ad && !ad->IsStart() && now - showBeginTime_ >= AD_DELAY_MILLIS) ad->Start();

  const bool bannerDue = current_ == NO_BANNER || now - currentBeginTime_ > ROTATION_MILLIS;
  // IsStart is asked again because the line above may just have started the ad, and a started ad
  // ends the rotation.
  if (bannerDue && !(ad && ad->IsStart())) Load();

  g.SetColor(Graphics::BLACK);
  g.FillRect(x_, y_, width_, height_);
}

void GameBanner::Load() {
  try {
    const JarInflater archive = JarInflater::RequireAsset("banner.dat");
    friendBanner_ = StringUtil::GetString(Deref(archive.GetData("friend_banner.txt")));
    // Must come before Unload, which clears the current_ that Candidates uses to leave out the
    // banner now showing.
    const Array<int> candidates = Candidates(archive);
    Unload();
    if (candidates.empty()) return;

    current_ = candidates[random_.NextInt() % candidates.Length()];
    const Bytes picture = Deref(archive.GetData(FILENAMES[current_]));
    image_ = DecodingData(archive.DataFile(), [&] { return Image::Load(picture); });
    currentBeginTime_ = JSystem::CurrentTimeMillis();
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes on without its banners");
    // A failure after current_ was set would otherwise leave an index without its picture.
    Unload();
  }
}

// The friend banner comes first; after it any other, but never the same twice in a row.
Array<int> GameBanner::Candidates(const JarInflater& archive) const {
  Array<int> candidates;
  for (int i = 0; i < FILENAMES.Length(); ++i) {
    // With nothing loaded only index 0 passes; with current_ 3 the others pass, 0, 1, 2, 4, 5 and
    // 6, as far as the archive has them.
    if (i == current_ || (current_ == NO_BANNER && i != BANNER_FRIEND)) continue;
    if (i == BANNER_AD_OFF && IsBeforeTheGame()) continue;
    if (archive.Exist(FILENAMES[i])) candidates.push_back(i);
  }
  return candidates;
}

void GameBanner::Unload() {
  // Does nothing when no picture is held, so Draw may call this on every hidden frame.
  if (image_) std::exchange(image_, nullptr)->Dispose();
  current_ = NO_BANNER;
}

void GameBanner::OnTouchEvent(const TouchEvent& event) {
  const int value = event.component->value;
  if (event.type == TouchEvent::TYPE_CLICK && value != VALUE_FRIEND && value != VALUE_AD_OFF) {
    Canvas::OpenBrowser(Config::URL_SITE);
  }
}

}  // namespace game
