/*
 * Keeps the install-bonus data in the system save. Write packs the fields into two blocks of
 * installSave_, one for the bonus state with the install list and one for the application states,
 * and Load unpacks them in the same order. The blocks hold bare values, so a change to a Serialize
 * method or to Write needs its match on the reading side. Both write methods also raise a flag in
 * OrvoService, and OnLoad there reads the system block only when its flag is set.
 */
#include "game/online/counted_list.h"
#include "game/online/install/install_manager.h"
#include "game/online/orvo_service.h"

namespace game {

void InstallManager::InstallDataInfo::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, gid_);
  StreamUtil::WriteLong(os, gottenTime_);
}

void InstallManager::InstallDataInfo::Deserialize(InputStream& is) {
  gid_ = StreamUtil::ReadInt(is);
  gottenTime_ = StreamUtil::ReadLong(is);
}

void InstallManager::GameAppliState::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, gid_);
  StreamUtil::WriteInt(os, flag_);
}

void InstallManager::GameAppliState::Deserialize(InputStream& is) {
  gid_ = StreamUtil::ReadInt(is);
  flag_ = StreamUtil::ReadInt(is);
}

Property InstallManager::DefaultSave() {
  Property save;
  // Sized from the enums' end markers, so a new entry placed before them gets its slot here.
  save.ints.resize(INSTALLSAVEI_END);
  save.bins.resize(INSTALLSAVEB_END, Bytes());
  return save;
}

void InstallManager::Init() {
  hasReceivedToday_ = NO;
  lastReceivedTimeMillis_ = 0;
  state_ = STATE_NONE;
  installList_.clear();
  gameAppliStateList_.clear();
}

void InstallManager::Load(ByteView data) {
  installSave_ = DefaultSave();
  // Only installSave_ is reset by now. The other fields keep their values, so the defaults have to
  // come from Init.
  if (data.empty()) return;
  installSave_.Load(data);

  // A missing or empty block leaves the bonus fields as they were, whereas the application states
  // below are replaced in any case.
  if (const auto& bonus = installSave_.bins[INSTALLSAVEB_INSTALL_BONUS]; bonus && !bonus->empty()) {
    ByteArrayInputStream is(*bonus);
    hasReceivedToday_ = StreamUtil::ReadByte(is);
    lastReceivedTimeMillis_ = StreamUtil::ReadLong(is);
    state_ = StreamUtil::ReadInt(is);
    // The count must be read as a short, to match WriteInstallList.
    installList_ = ReadRecords<InstallDataInfo>(is, StreamUtil::ReadShort(is));
  }
  gameAppliStateList_ =
      UnpackCountedList<GameAppliState>(installSave_.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST]);
}

Bytes InstallManager::Write() {
  OrvoService::GetInstance().On(OrvoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);

  ByteArrayOutputStream bonus;
  StreamUtil::WriteByte(bonus, hasReceivedToday_);
  StreamUtil::WriteLong(bonus, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(bonus, state_);
  WriteInstallList(bonus);

  // Only the two blocks are replaced; the integers that Load brought in go out again unchanged.
  installSave_.bins[INSTALLSAVEB_INSTALL_BONUS] = bonus.ToByteArray();
  installSave_.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST] = PackCountedList(gameAppliStateList_);
  return installSave_.ToByteArray();
}

// Unlike the other lists, this one has a 16-bit count.
void InstallManager::WriteInstallList(OutputStream& os) const {
  // WriteSendData uses this too, so another count width would change both the save and the record
  // sent to the companion application.
  StreamUtil::WriteShort(os, installList_.Length());
  for (const InstallDataInfo& info : installList_) info.Serialize(os);
}

Bytes InstallManager::WriteGame() {
  OrvoService::GetInstance().On(OrvoService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  // The empty block still takes its place in the game record, where OnLoadGame skips it.
  return {};
}

MyInstall& MyInstall::GetInstance() {
  static MyInstall& instance = *new MyInstall;
  return instance;
}

}  // namespace game
