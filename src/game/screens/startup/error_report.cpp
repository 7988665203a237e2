/*
 * Asks native yes/no questions, appends lines to the application's error log and turns stored
 * exceptions into text. LogError goes through Describe, which rethrows the pointer to reach its
 * message, while AppendCapped changes nothing itself, so the caller has to store what it returns.
 */
#include "game/screens/startup/error_report.h"

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/log.h"
#include "framework/base/text/jlocale.h"
#include "framework/base/text/string_ex.h"
#include "game/core/app_data.h"

namespace game::error_report {

bool Ask(const std::string& question) {
  return Dialog::Show(Dialog::TYPE_YES_NO, "错误", question) == Dialog::BUTTON_YES;
}

bool IsSupportKeyHeld() {
  return (Canvas::GetInstance().GetKeypadState() & Canvas::KEY_POUND) != 0;
}

void LogCode(int code) {
  App().AddErrorLog(fmt::format("错误代码:{}\n", code));
}

void LogCountry() {
  try {
    App().AddErrorLog("国代码:" + JLocale::GetDefault().GetCountry() + "\n");
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void LogError(const std::exception_ptr& error) {
  App().AddErrorLog("e:" + Describe(error) + "\n");
}

std::string AppendCapped(const std::string& log, const std::string& entry) {
  constexpr int MAX_LENGTH = 1024;
  const std::string whole = log + entry;
  // The start is clamped to 0, so a short log stays whole; 1000 characters plus an entry of 100
  // drop the oldest 1100 - 1024 = 76.
  return StringEx::SubstringJ(whole, std::max(StringEx::Length(whole) - MAX_LENGTH, 0));
}

std::string Describe(const std::exception_ptr& error) {
  try {
    // Rethrowing a null pointer is undefined, so null skips this and ends in the empty text below.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    return orvo::Describe(thrown);
  }
  return "";
}

}  // namespace game::error_report
