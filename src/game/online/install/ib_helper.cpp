/*
 * Turns the companion application's answer into an IbResult. LaunchBonusFlow takes the response
 * code and message from the plug-in's answer, and BonusItem::Read decodes the bonus if one came
 * with it.
 */
#include "game/online/install/ib_helper.h"

#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/io/codecs.h"
#include "framework/platform/device/app_plugin.h"
#include "game/online/counted_list.h"

namespace game {

BonusItem BonusItem::Read(ByteView record) {
  ByteArrayInputStream is(record);
  // Braces evaluate from left to right, so the reads follow the record's order; the member order
  // of BonusItem must stay in step with it.
  return {StreamUtil::ReadInt(is),
          StreamUtil::ReadInt(is),
          StreamUtil::ReadLong(is),
          StreamUtil::ReadInt(is),
          StreamUtil::ReadInt(is),
          ReadRecords<InstallManager::GameAppliState>(is, StreamUtil::ReadInt(is))};
}

IbResult IbHelper::LaunchBonusFlow(const std::string& data, int requestCode) {
  enum Item { RESPONSE_CODE, MESSAGE, BONUS };
  const PanelResult answer = AppPlugin::LaunchBonusFlow(data, requestCode);
  IbResult result{JInteger::ParseInt(Deref(answer[RESPONSE_CODE])), answer[MESSAGE].value_or("")};
  const std::optional<std::string>& bonus = answer[BONUS];
  if (!bonus) return result;

  try {
    result.bonus_ = BonusItem::Read(IntentUtil::UnpackReceivedData(*bonus));
  } catch (const std::exception& error) {
    // Replaces the whole result, so an answer of 0 with an unreadable bonus becomes -1 and no
    // longer counts as a success.
    result = {IbResult::IBHELPER_BAD_RESPONSE, "Failed to read install bonus data."};
    Log::Info("Install bonus error: " + result.message_, error);
  }
  return result;
}

}  // namespace game
