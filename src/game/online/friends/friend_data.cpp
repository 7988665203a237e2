/*
 * Counts play time, works out the play bonus, chooses the first friend screen and writes the
 * mails. UpdatePlayTime keeps its counters in friSave_ and pushes the offer for new friends, while
 * GetPlayBonus turns the saved minutes of friends into bonus units. MyFriend supplies this game's
 * own settings and mail texts.
 */
#include "game/online/friends/friend_data.h"

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/app_plugin.h"
#include "framework/platform/service/orvo_base.h"
#include "game/online/friends/friend_form.h"
#include "game/screens/startup/my_config.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int MOST_NEW_FRIEND_OFFERS = 10;

std::string Invitation(const char* text, const std::string& friendId, const std::string& link) {
  const char* platform = Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID ? "Android" : "IPhone";
  // Line break tags become real line breaks, since this text goes to a mail program.
  return MyConfig::APPLICATION_NAME +
         StringUtil::ReplaceEach(LT(text, platform, friendId, link), "<br>", "\n");
}

}  // namespace

std::string FriendData::GetFriendID() {
  return OrvoBase::GetInstance().GetFriendId();
}

bool FriendData::IsEffectiveRegistName(const std::string& name, std::optional<int> maxLength) {
  // Surrounding spaces do not save a blank name, but they do count towards the length.
  return !StringUtil::Trim(name).empty() && (!maxLength || StringEx::Length(name) <= *maxLength);
}

int FriendData::GetPlayBonus() const {
  // Avoids a division by zero where the play bonus is switched off. With 40 minutes a unit and a
  // maximum of 20, 95 minutes give 2, and 1000 give 20 instead of 25.
  if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
  return std::min(PLAY_BONUS_MAX, friSave_.ints[FRISAVEI_MINUTE_DIFF] / PLAY_BONUS_INTERVAL_MINUTE);
}

void FriendData::UpdatePlayTime() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (!playTimeBegin_) playTimeBegin_ = now;
  // A call adds one second at most, so a long gap between frames does not count as play.
  if (now - *playTimeBegin_ > 1000) {
    playTimeBegin_ = now;
    playTimeSec_ = (playTimeSec_ + 1) % 60;
    if (playTimeSec_ == 0) ++friSave_.ints[FRISAVEI_MINUTE_MY];
  }

  // A reference into the save, so the increment below is kept there. An offer counts even if the
  // player then declines it.
  int& offers = friSave_.ints[FRISAVEI_NEW_FRIEND_COUNT];
  if (alreadyCheckNewFriendBonus_ || newFriendList_.empty() || PLAY_NEW_FRIEND_BONUS < 1 ||
      offers >= MOST_NEW_FRIEND_OFFERS) {
    return;
  }
  ++offers;
  FormManager::GetInstance().Push(MakeShared<FriendForm>(FriendForm::TYPE_NEW_FRIEND_BONUS1));
}

Shared<FriendForm> FriendData::GetCurrentForm(const std::optional<Friend>& person) const {
  // An unregistered player has to enter a name first; the person is passed along to that screen.
  if (!CheckRegistFriend()) return MakeShared<FriendForm>(FriendForm::TYPE_INPUT_NAME, person);
  return MakeShared<FriendForm>(person ? FriendForm::TYPE_APPLY : FriendForm::TYPE_FRIEND_LIST,
                                person);
}

void FriendData::ActionSendMail(const Mail& mail) {
  AppPlugin::LaunchMailer(mail.subject, mail.text);
}

MyFriend::MyFriend() {
  PLAY_BONUS_INTERVAL_MINUTE = 0;
  PLAY_BONUS_MAX = 0;
}

FriendData::Mail MyFriend::IntroductionMail() const {
  const Settings& settings = Settings::Current();
  const std::string link =
      Language::Japanese()
          ? settings.storeLinkPrefix + OrvoPlugin::GetPackageName()
          : fmt::format("{}/friend/?gm={}&dl=store", WithScheme(settings.siteHost), Config::PID);
  return {LT("申请好友<0>", MyConfig::APPLICATION_NAME),
          Invitation("for <0>安装后\n在好友中寻找\nID：「<1>」吧。\n\n在这里下载哦\n<2>",
                     GetFriendID(), link)};
}

FriendData::Mail MyFriend::ApplicationMail() const {
  // The application's text has no place for a link, so an empty one is passed.
  return {IntroductionMail().subject,
          Invitation("for <0>\n申请好友了！\n快同意吧！", GetFriendID(), "")};
}

}  // namespace game
