/*
 * Calls the reset of each subsystem in turn, among them asset reading, encryption, record storage,
 * HTTP errors, locale, clock and analytics; state kept for the whole process has to be added here
 * to be reset too.
 */
#include "framework/platform/device/process_state.h"

#include "framework/base/text/jlocale.h"
#include "framework/base/time/clock_time.h"
#include "framework/io/asset_reader.h"
#include "framework/io/codecs.h"
#include "framework/io/http.h"
#include "framework/io/record_store.h"
#include "framework/locale/language.h"
#include "framework/platform/service/analytics_tracker.h"

namespace orvo {

void ResetProcessState() {
  AssetReader::Reset();
  Encrypter::SetEncryptionKey({0});
  RecordStore::SetPreferenceMode(false);
  RecordStore::SetResourceFiles(std::nullopt);
  Http::ForgetErrors();
  JLocale::ForgetDefault();
  Language::Reset();
  ClockTime::Destroy();
  AnalyticsTracker::Reset();
}

}  // namespace orvo
