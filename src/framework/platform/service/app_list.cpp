/*
 * Keeps the list of the maker's applications and answers which of them suit the current language
 * and platform. The list comes from the copy in the package or a downloaded one, whichever has the
 * higher date, and UpdateAppList replaces it with the service's reply and stores that for later
 * runs. The mutex guards just the copying and replacing of the list, so reading files and
 * connecting don't hold up other threads.
 */
#include "framework/platform/service/app_list.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/io/codecs.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/locale/language.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr const char* PACKAGED_LIST = "applist.txt";
constexpr const char* DOWNLOADED_LIST = "app/list.bin";

enum Column {
  COLUMN_PID = 0,
  COLUMN_LANGUAGE = 1,
  COLUMN_NAME = 2,
  COLUMN_ANDROID_PACKAGE = 10,
  COLUMN_ANDROID_PRICE = 11,
  COLUMN_ANDROID_DATE = 12,
  COLUMN_IOS_ID = 20,
  COLUMN_IOS_PRICE = 21,
  COLUMN_IOS_DATE = 22,
  COLUMN_IOS_PACKAGE = 23,
  COLUMN_NUM = 50,
};

int ParseDate(const std::string& field) {
  const int date = static_cast<int>(JLong::ParseLong(field));
  // NOT_RELEASED is kept, and any other negative number becomes 0, which counts as released: "-1"
  // stays -1, but "-5" gives 0.
  return date == GameAppli::NOT_RELEASED ? date : std::max(date, 0);
}

void SetField(GameAppli& app, int column, const std::string& field) {
  switch (column) {
    case COLUMN_PID: app.Pid = JInteger::ParseInt(field); break;
    case COLUMN_LANGUAGE: app.Language = StringEx::ToLowerCase(field); break;
    case COLUMN_NAME: app.Name = field; break;
    case COLUMN_ANDROID_PACKAGE: app.AndPkg = field; break;
    case COLUMN_ANDROID_PRICE: app.AndPrice = JInteger::ParseInt(field); break;
    case COLUMN_ANDROID_DATE: app.AndDate = ParseDate(field); break;
    case COLUMN_IOS_ID: app.IOSId = field; break;
    case COLUMN_IOS_PRICE: app.IOSPrice = JInteger::ParseInt(field); break;
    case COLUMN_IOS_DATE: app.IOSDate = ParseDate(field); break;
    case COLUMN_IOS_PACKAGE: app.IOSPkg = field; break;
    // An id without a case of its own sets no field; it is only checked against COLUMN_NUM.
    default: engine::CheckIndex(column, COLUMN_NUM);
  }
}

// A missing or damaged copy is an empty list.
AppList ReadCopy(int media, const char* file) {
  try {
    std::optional<Bytes> data = Storage::Read(media, file);
    // UpdateAppList encodes the downloaded copy before it writes it, while the packaged one is
    // stored plain.
    if (data && media == Storage::MEDIA_FILES) Encrypter::Decode(*data);
    if (data) return AppList::Parse(*data);
  } catch (const std::exception& error) {
    Log::Info(error);
  }
  return {};
}

bool IsInCurrentLanguage(const GameAppli& app) {
  // Any language other than Japanese gets the applications marked "en".
  return app.Language.empty() || app.Language == (Language::Japanese() ? "ja" : "en");
}

bool IsReleasedHere(const GameAppli& app) {
  if (Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID) return app.IsReleaseAndroid();
  // On a platform that is neither Android nor iOS, every application counts as released.
  return Config::APPLI_TYPE != Config::APPLI_TYPE_IOS || app.IsReleaseIOS();
}

}  // namespace

AppList AppList::Parse(ByteView data) {
  // The date of -1 lies below the 0 of a new AppList, so empty data can't win the comparison in
  // LoadAppList.
  if (data.empty()) return {.date = -1};

  ByteArrayInputStream is(data);
  AppList list{.date = StreamUtil::ReadInt(is)};
  const Array<std::string> lines = StringUtil::Split(StreamUtil::ReadString(is), "\n");
  // The first line says which column each field belongs to, so the order is free and columns may
  // be left out. With "0,2" on top, the line "7,Chess" gives Pid 7 and Name "Chess", and the other
  // members keep their defaults.
  const Array<std::string> columns = StringUtil::Split(lines[0], ",");

  for (int line = 1; line < lines.Length(); ++line) {
    const Array<std::string> fields = StringUtil::Split(lines[line], ",");
    GameAppli& app = list.apps.emplace_back();
    for (int i = 0; i < columns.Length(); ++i) {
      SetField(app, JInteger::ParseInt(columns[i]), fields[i]);
    }
  }
  return list;
}

void OrvoBase::LoadAppList() {
  for (const AppList& copy : {ReadCopy(Storage::MEDIA_ASSETS, PACKAGED_LIST),
                              ReadCopy(Storage::MEDIA_FILES, DOWNLOADED_LIST)}) {
    std::lock_guard lock(mutex_);
    // The packaged copy comes first and the comparison is strict, so a downloaded copy with the
    // same date doesn't replace it.
    if (copy.date > appList_.date) appList_ = copy;
  }
}

AppList OrvoBase::KnownApps() const {
  std::lock_guard lock(mutex_);
  return appList_;
}

Array<GameAppli> OrvoBase::GetAppList(bool languageOnly, bool releaseOnly) {
  // Loading is put off until the list is first needed, and is tried again on later calls as long
  // as the list is empty.
  if (KnownApps().apps.empty()) LoadAppList();

  Array<GameAppli> apps = KnownApps().apps;
  std::erase_if(apps, [&](const GameAppli& app) {
    return (languageOnly && !IsInCurrentLanguage(app)) || (releaseOnly && !IsReleasedHere(app));
  });
  return apps;
}

void OrvoBase::UpdateAppList() {
  try {
    Bytes reply = ConnectAppList(KnownApps().date);
    if (reply.empty()) return;

    // Parsing comes before both replacing and storing, so a reply that can't be read leaves the
    // list in memory and the file untouched. It also has to come before Encode, which changes the
    // reply in place.
    const AppList list = AppList::Parse(reply);
    {
      std::lock_guard lock(mutex_);
      appList_ = list;
    }
    Encrypter::Encode(reply);
    Storage::Write(Storage::MEDIA_FILES, DOWNLOADED_LIST, reply);
  } catch (const std::exception& error) {
    Log::Info(error);  // the list that we have will do
  }
}

}  // namespace orvo
