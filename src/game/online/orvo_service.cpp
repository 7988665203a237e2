/*
 * Passes the service's events on to the friend, lineup and install-bonus managers, and lays out
 * their blocks in the saves. OnWrite and OnLoad handle the system record, OnWriteGame and
 * OnLoadGame the one for a running game. Blocks are known only by their position, so each pair
 * must keep the same order.
 */
#include "game/online/orvo_service.h"

#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/online/friends/friend_data.h"
#include "game/online/install/install_manager.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

// Both records begin and end with a block that is kept free.
void WriteReservedBlock(OutputStream& os) {
  StreamUtil::WriteBlock(os, {});
}

void SkipBlock(InputStream& is) {
  StreamUtil::ReadBlock(is);
}

}  // namespace

OrvoService::OrvoService() {
  instance_ = this;
}

OrvoService& OrvoService::GetInstance() {
  static OrvoService& instance = *new OrvoService;
  return instance;
}

void OrvoService::Update() {
  const Shared<FormBase> top = FormManager::GetInstance().GetTopForm();
  // There may be no form at all, hence the test for null.
  if (top && top->GetId() == FORMID_GAME) MyFriend::GetInstance().UpdatePlayTime();
}

void OrvoService::Save() {
  App().SaveSystem();
}

void OrvoService::SaveAll() {
  if (App().save_) {
    App().SaveGame(true);
    App().SaveGame(false);
  }
  Save();
}

bool OrvoService::CheckAppliVersion() {
  // Has to come first, so that the comparison uses the version just fetched. Equal versions give
  // false.
  ConnectVersion();
  return APPLI_VERSION < GetLatestVersion();
}

void OrvoService::OnInit() {
  MyInstall::GetInstance().Init();
}

void OrvoService::OnLoad(InputStream& is) {
  SkipBlock(is);
  MyFriend::GetInstance().Load(StreamUtil::ReadBlock(is));
  MyLineup::GetInstance().Load(StreamUtil::ReadBlock(is));
  // A save from before this block existed lacks the flag; reading anyway would take the closing
  // block for bonus data.
  if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) {
    MyInstall::GetInstance().Load(StreamUtil::ReadBlock(is));
  }
  // The closing block may be missing, so a record that ends here still loads.
  if (is.Available() > 0) SkipBlock(is);
}

void OrvoService::OnWrite(OutputStream& os) {
  WriteReservedBlock(os);
  StreamUtil::WriteBlock(os, MyFriend::GetInstance().Write());
  StreamUtil::WriteBlock(os, MyLineup::GetInstance().Write());
  StreamUtil::WriteBlock(os, MyInstall::GetInstance().Write());
  WriteReservedBlock(os);
}

void OrvoService::OnNewGame(bool take) {
  MyFriend::GetInstance().NewGame(take);
}

void OrvoService::OnLoadGame(InputStream& is) {
  SkipBlock(is);
  const Bytes friends = StreamUtil::ReadBlock(is);
  SkipBlock(is);  // the install bonus keeps nothing per game
  SkipBlock(is);
  // Handed over only after the whole record has been read, so a read that throws leaves the
  // friends' data untouched.
  MyFriend::GetInstance().LoadGame(friends);
}

void OrvoService::OnWriteGame(OutputStream& os) {
  WriteReservedBlock(os);
  StreamUtil::WriteBlock(os, MyFriend::GetInstance().WriteGame());
  StreamUtil::WriteBlock(os, MyInstall::GetInstance().WriteGame());
  WriteReservedBlock(os);
}

MyLineup& MyLineup::GetInstance() {
  static MyLineup& instance = *new MyLineup;
  return instance;
}

}  // namespace game
