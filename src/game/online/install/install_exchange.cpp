/*
 * Carries out the exchange with the companion application and books what it grants.
 * LaunchBonusFlow wraps Exchange with the handling of saves; Exchange sends the record from
 * WriteSendData, waits for the answer and hands a bonus to ExecuteApplyBonus. That method is
 * virtual: the base class clamps the bonus and books it through Provisioning, while MyInstall
 * accepts it and changes nothing. Failures leave as exceptions, except those of the save after
 * booking.
 */
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/io/codecs.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/notify_manager.h"
#include "game/online/counted_list.h"
#include "game/online/install/ib_helper.h"
#include "game/online/install/install_form.h"
#include "game/online/orvo_service.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int REQUEST_CODE = 11000;
constexpr int COMPANION_CLOSING_MILLIS = 1000;
constexpr int SAVE_ATTEMPTS = 3;
constexpr int SAVE_PAUSE_MILLIS = 500;

void WaitForCompanionToClose() {
  FormManager& screens = FormManager::GetInstance();
  const Shared<InstallForm> waiting = MakeShared<InstallForm>(InstallForm::TYPE_BOOT_WAIT);
  screens.Push(waiting);
  screens.DrawAllForms();
  JThread::Sleep(COMPANION_CLOSING_MILLIS);
  screens.Pop(waiting.get());
}

// A bonus that is booked but cannot be saved stays booked in memory.
void SaveWithRetries() {
  // The first success returns. Three failures cost at least 3 * 500 = 1500 ms, and the caller is
  // not told of them.
  for (int attempt = 0; attempt < SAVE_ATTEMPTS; ++attempt) {
    try {
      return OrvoService::GetInstance().SaveAll();
    } catch (const std::exception& error) {
      JSystem::Gc();
      JThread::Sleep(SAVE_PAUSE_MILLIS);
      Log::Info(error);
    }
  }
}

}  // namespace

InstallManager::RateTable InstallManager::GetBonusItemRateTable() const {
  if (LAYOUT_ID == LAYOUT_ORVO_POINT_TASTE) return {{100}};
  return {{0, 100}, {100, 300}};
}

MyInstall::MyInstall() {
  LAYOUT_ID = LAYOUT_ORVO_POINT_TASTE;
  BONUS_NAME = "输入奖励的名称";
}

InstallManager::RateTable MyInstall::GetBonusItemRateTable() const {
  // The constructor chooses the point layout, so the table is {{25}} unless LAYOUT_ID is changed
  // afterwards.
  return LAYOUT_ID == LAYOUT_ORVO_POINT_TASTE ? RateTable{{25}}
                                              : InstallManager::GetBonusItemRateTable();
}

Bytes InstallManager::WriteSendData() const {
  ByteArrayOutputStream os;
  // The fields carry no names, so their order and widths are the format that the receiver reads.
  // In the flag bytes YES is 0 and NO is 1.
  StreamUtil::WriteInt(os, Config::PID);
  StreamUtil::WriteString(os, OrvoPlugin::GetPackageName());
  StreamUtil::WriteByte(os, YES);  // a rate table follows
  StreamUtil::WriteArray(os, GetBonusItemRateTable());
  StreamUtil::WriteString(os, BONUS_NAME);
  StreamUtil::WriteByte(os, hasReceivedToday_);
  StreamUtil::WriteLong(os, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(os, LAYOUT_ID);
  StreamUtil::WriteByte(os, NO);
  StreamUtil::WriteInt(os, state_);
  StreamUtil::WriteInt(os, BONUS_MAX);
  WriteInstallList(os);
  WriteCountedList(os, gameAppliStateList_);

  Log::Info(fmt::format("[writeSendData] GameDataRecord.Data size is {}bytes.", os.Size()));
  return os.ToByteArray();
}

// No reserved save runs while the companion application is in front; one follows however it ends.
void InstallManager::LaunchBonusFlow() {
  OrvoBase& client = OrvoBase::GetInstance();
  client.SetReserveSaveEnable(false);
  // Runs after either Save below, so reserved saves stay off until that save is done, and they
  // come back on even if it throws.
  ScopeExit allowSaves([&] { client.SetReserveSaveEnable(true); });

  try {
    Exchange();
  } catch (const std::exception&) {
    client.Save();
    throw;
  }
  client.Save();
}

void InstallManager::Exchange() {
  // Waits only if FinishActivity reports true; otherwise the new request goes out at once.
  if (OrvoClub::FinishActivity()) WaitForCompanionToClose();

  IbResult result =
      IbHelper::LaunchBonusFlow(IntentUtil::PackSendData(WriteSendData()), REQUEST_CODE);
  // This does not end the exchange: without a bonus the code -2 also reaches the throw below, so
  // the caller still sees a failure.
  if (result.response_ == IbResult::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION) {
    FormManager::GetInstance().Push(MakeShared<InstallForm>(InstallForm::TYPE_NO_INSTALL));
  }

  // A bonus is applied whatever the response code. A success without one returns quietly, and
  // response 1 with the message "x" throws "1,x".
  if (result.bonus_) {
    ExecuteApplyBonus(*result.bonus_);
  } else if (!result.IsSuccess()) {
    throw IOException(fmt::format("{},{}", result.response_, result.message_));
  }
}

bool InstallManager::ExecuteApplyBonus(BonusItem& item) {
  // Limits only from above and changes the caller's item: with BONUS_MAX at 100, 250 becomes 100
  // and 40 stays.
  item.ClampBonusValue(BONUS_MAX);
  Provisioning(item);
  return true;
}

Ptr<InstallManager::InstallDataInfo> InstallManager::SearchInstallDataInfo(int gid) {
  const auto found = std::ranges::find(installList_, gid, &InstallDataInfo::gid_);
  // The result points into installList_, so adding an entry may leave it dangling.
  return found == installList_.end() ? nullptr : &*found;
}

void InstallManager::Provisioning(const BonusItem& item) {
  // The block captures by reference and the save below needs its changes, so it has to finish
  // before OnUiThread returns.
  OnUiThread([&] {
    // An older bonus cannot move the overall time back, though the game's own gottenTime_ below
    // takes whatever time the item has.
    lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, item.receivedTimeMillis_);
    // Only between none and received; any other state, of either, stays as it is.
    if (state_ == STATE_NONE && item.state_ == STATE_RECEIVE)
      state_ = STATE_RECEIVE;
    else if (state_ == STATE_RECEIVE && item.state_ == STATE_NONE)
      state_ = STATE_NONE;

    if (!SearchInstallDataInfo(item.installDataGid_))
      installList_.push_back({item.installDataGid_});
    // Searched again rather than kept from the test above, because push_back may have moved the
    // entries.
    SearchInstallDataInfo(item.installDataGid_)->gottenTime_ = item.receivedTimeMillis_;
    gameAppliStateList_ = item.gameAppliStateList_;
  });
  SaveWithRetries();
}

}  // namespace game
