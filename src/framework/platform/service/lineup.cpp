/*
 * Chooses which other games to advertise and loads their banners. Start runs the whole sequence:
 * it builds the store link, refreshes the cached list, parses it into lineupList_ and lets Choose
 * draw the wanted number of entries by weight. The drawn entries end up in showLineups_, and
 * showCount_, indexed by game id, records how often each was chosen; Load and Write carry these
 * counts as bytes. Failures are logged and the game goes on, but damage to the packaged archive is
 * also reported.
 */
#include "framework/platform/service/lineup.h"

#include <numeric>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/maths/jrandom.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/formats/compressor.h"
#include "framework/graphics/image.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/locale/language.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr const char* LIST_FILE = "list.bin";
constexpr const char* STAMP_FILE = "update.txt";
constexpr int HIGHEST_GAME_ID = 32766;  // the show counts' length is stored in 16 bits
constexpr int FIRST_SHOWING_WEIGHT = 10000000;
constexpr int DEFAULT_WEIGHT = -1;

std::optional<Bytes> GetPreferences(const std::string& key) {
  try {
    return Storage::Read(Storage::MEDIA_FILES, "lineup/" + key);
  } catch (const std::exception& error) {
    Log::Info(error);
    return std::nullopt;
  }
}

void PutPreferences(const std::string& key, ByteView data) {
  Storage::Write(Storage::MEDIA_FILES, "lineup/" + key, data);
}

std::string StoreLinkTemplate() {
  const std::string package = OrvoPlugin::GetPackageName();
  // The <0> stays in the text as a place for the store id, which ParseEntry fills in. The last
  // part of the package name names the campaign content: "com.maker.chess" gives "chess_title".
  return fmt::format(
      "{}<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D{}"
      "_title%26utm_campaign%3Dbanner",
      Settings::Current().storeLinkPrefix, package.substr(package.rfind('.') + 1));
}

void RefreshCachedList() {
  try {
    const std::string stamp = JString::New(GetPreferences(STAMP_FILE).value_or(Bytes()));
    const Array<Bytes> reply = OrvoBase::ConnectLineupList(stamp);
    if (reply.empty()) return;

    // The list is written before its stamp. If the second write fails, the old stamp is sent next
    // time and the list can be fetched again; in the other order, a new stamp could vouch for an
    // old list.
    PutPreferences(LIST_FILE, reply[0]);
    PutPreferences(STAMP_FILE, reply[1]);
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

// From the package, the cache or the service. Null when there is none or a downloaded or cached
// one is damaged; a damaged one of the package is the damage of its archive.
Shared<Image> LoadBanner(const std::string& name, const JarInflater& packaged) {
  if (packaged.Exist(name)) {
    const Bytes picture = Deref(packaged.GetData(name));
    // This decoding stands outside the try below, so damage to the package isn't turned into null
    // but reaches Start.
    return DecodingData(packaged.DataFile(), [&] { return Image::Load(picture); });
  }
  try {
    if (const std::optional<Bytes> cached = GetPreferences(name)) return Image::Load(*cached);

    const Array<Bytes> reply = OrvoBase::ConnectLineupImage(name);
    if (reply.empty()) return nullptr;
    Shared<Image> banner = Image::Load(reply[0]);
    PutPreferences(name, reply[0]);  // only what decodes is worth keeping
    return banner;
  } catch (const std::exception& error) {
    Log::Info(error);
    return nullptr;
  }
}

// -1 when no weight is left.
int DrawByWeight(const Array<int>& weights, JRandom& random) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  if (total < 1) return -1;

  // Weights are laid end to end and the draw falls into one of them. For {3, 0, 5} the total is 8;
  // a draw of 4 leaves 1, 1 and then -4, which picks index 2. A weight of 0 can't turn the
  // remainder negative, so its entry is never picked.
  int left = random.NextInt(total);
  for (int i = 0; i < weights.Length(); ++i) {
    left -= weights[i];
    if (left < 0) return i;
  }
  return -1;
}

}  // namespace

void LineupData::Load(int gameId, std::string_view source) {
  enum Field { EXPLANATION, LINK, BANNER_SUFFIX, PRIORITY, WEIGHTS };
  const Array<std::string> fields = StringUtil::Split(source, "@");

  gameId_ = gameId;
  explain_ = fields[EXPLANATION];
  url_ = fields[LINK];
  file_ = fields[BANNER_SUFFIX];
  priority_ = JInteger::ParseInt(fields[PRIORITY]);
  ratio_.clear();
  for (const std::string& pair : StringUtil::Split(fields[WEIGHTS], "&")) {
    const Array<std::string> numbers = StringUtil::Split(pair, ",");
    ratio_.push_back({JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1])});
  }
}

std::string LineupData::GetFileName() const {
  return fmt::format("gm{}{}.png", gameId_, file_);
}

int LineupData::GetRatio() const {
  // A result of 0 keeps the entry out of the lineup. That holds for an incomplete entry, for the
  // running game itself, and below for a game not released here or not offered in the current
  // language.
  if (explain_.empty() || url_.empty() || gameId_ == Config::PID) return 0;

  const Array<GameAppli> apps = OrvoBase::GetInstance().GetAppList(true, true);
  if (std::ranges::find(apps, gameId_, &GameAppli::Pid) == apps.end()) return 0;

  // The first pair holds the general weight, and later ones override it for a particular
  // application. With a general weight of 5 and 20 for this one, the result is 20; an override of
  // 0 hides the entry here, while DEFAULT_WEIGHT falls through to the 5.
  for (int i = 1; i < ratio_.Length(); ++i) {
    if (ratio_[i].appId == Config::PID && ratio_[i].weight != DEFAULT_WEIGHT)
      return ratio_[i].weight;
  }
  return std::max(ratio_[0].weight, 0);
}

void LineupManager::Load(ByteView data) {
  ByteArrayInputStream is(data);
  showCount_ = Array<int>(StreamUtil::ReadShort(is));
  for (int& count : showCount_) count = StreamUtil::ReadByte(is);
}

Bytes LineupManager::Write() const {
  ByteArrayOutputStream os;
  // The length comes first, then one byte per game id; Load reads the same layout, so both must
  // change together.
  StreamUtil::WriteShort(os, showCount_.Length());
  for (const int count : showCount_) StreamUtil::WriteByte(os, count);
  return os.ToByteArray();
}

// Null for an entry that takes no part. The list is downloaded, and its id sizes an array and its
// suffix names a file.
Shared<LineupData> LineupManager::ParseEntry(int gameId, std::string_view source) const {
  const Shared<LineupData> entry = MakeShared<LineupData>();
  entry->Load(gameId, source);
  if (!Contains(entry->url_, "http://") && !entry->url_.starts_with("https://")) {
    // A link without a scheme is taken as the store id and put into the template, so Start has to
    // set appliLinkUrl_ before it loads the list.
    entry->url_ = StringUtil::Replace(appliLinkUrl_, entry->url_);
  }

  // The id later indexes showCount_, whose length is one more than the highest id: 32766 gives
  // 32767, the largest signed 16-bit value. The suffix becomes part of a file name below
  // "lineup/", so it may not contain path separators or a colon.
  const bool safe = gameId >= 0 && gameId <= HIGHEST_GAME_ID &&
                    entry->file_.find_first_of("/\\:") == std::string::npos;
  return safe && entry->GetRatio() >= 1 ? entry : nullptr;
}

// Lines of a game id and one entry per language. A malformed list leaves the earlier one.
void LineupManager::LoadLineupList(ByteView data, std::string_view file) {
  // There is a place for each language up to the current one; entries of later languages are
  // parsed and then dropped.
  Array<Array<Shared<LineupData>>> byLanguage(Language::Get() + 1);
  try {
    DecodingData(file, [&] {
      for (const std::string& line :
           StringUtil::Split(JString::New(Compressor::Expand(data)), "\n")) {
        const Array<std::string> columns = StringUtil::Split(line, "\t");
        const int gameId = JInteger::ParseInt(columns[0]);
        for (int language = 0; language + 1 < columns.Length(); ++language) {
          const Shared<LineupData> entry = ParseEntry(gameId, columns[language + 1]);
          if (entry && byLanguage.HasIndex(language)) byLanguage[language].push_back(entry);
        }
      }
    });
  } catch (const DamagedDataException&) {
    // Damage to the packaged archive has to reach Start, which reports it; other failures end
    // here, before lineupList_ is changed.
    throw;
  } catch (const std::exception& error) {
    return Log::Info(error);
  }

  while (byLanguage.Length() > 1 && byLanguage.back().empty()) byLanguage.pop_back();
  // Empty lists were removed from the end, so this is the current language or the nearest lower
  // one that has entries. With language 2 and entries only in 0 and 1, it is 1. Language 0 stays
  // even when it is empty.
  lineupList_ = byLanguage.back();
}

Array<int> LineupManager::Weights() const {
  Array<int> weights;
  for (const Shared<LineupData>& entry : lineupList_) {
    // A game with a priority that hasn't been chosen yet gets a weight that dwarfs the usual ones:
    // a ratio of 20 becomes 10000020.
    const bool goesFirst = entry->priority_ >= 1 && showCount_[entry->gameId_] == 0;
    weights.push_back(entry->GetRatio() + (goesFirst ? FIRST_SHOWING_WEIGHT : 0));
  }
  return weights;
}

void LineupManager::Choose(int count, const JarInflater& packaged) {
  int highestId = 0;
  for (const Shared<LineupData>& entry : lineupList_)
    highestId = std::max(highestId, entry->gameId_);
  // Weights reads showCount_ by game id, so the array must cover the highest id first. It only
  // grows, which keeps the counts of games that are missing from the current list.
  showCount_.resize(std::max(showCount_.Length(), highestId + 1));

  Array<int> weights = Weights();
  JRandom random;
  Array<Shared<LineupData>> chosen;
  while (chosen.Length() < count) {
    const int pick = DrawByWeight(weights, random);
    // Too few usable entries means no new lineup at all: the banners are released, and
    // showLineups_ and the counts stay as they were.
    if (pick < 0) return UnloadImage();

    // Clearing the weight keeps an entry from being drawn twice. It happens before the banner is
    // loaded, so one without a banner isn't tried again and the loop must end.
    weights[pick] = 0;
    const Shared<LineupData>& entry = lineupList_[pick];
    entry->image_ = LoadBanner(entry->GetFileName(), packaged);
    if (entry->image_) chosen.push_back(entry);
  }

  showLineups_ = chosen;
  for (const Shared<LineupData>& entry : chosen) ++showCount_[entry->gameId_];
}

void LineupManager::Start(int count) {
  try {
    appliLinkUrl_ = StoreLinkTemplate();
    const std::optional<JarInflater> packaged = JarInflater::OpenAsset("lineup.dat");
    if (!packaged) return;

    RefreshCachedList();
    std::optional<Bytes> list = GetPreferences(LIST_FILE);
    // The cached list is preferred to the packaged one. The name of the package's file goes along
    // only with the packaged list, since that is where its damage would lie.
    const std::string_view listFile = list ? std::string_view() : packaged->DataFile();
    if (!list) list = packaged->GetData(LIST_FILE);
    if (!list) return;

    LoadLineupList(*list, listFile);
    Choose(count, *packaged);
  } catch (const DamagedDataException& damage) {
    // Choose may have loaded some banners before it met the damage, and they are released here.
    UnloadImage();
    showLineups_.clear();
    TellDamagedData(damage, "the game goes on without its list of other games");
    Log::Info(damage);
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void LineupManager::UnloadImage() {
  for (const Shared<LineupData>& entry : lineupList_) {
    // The pointer is emptied before the image is disposed of, so a repeated call finds nothing
    // left to release.
    if (const Shared<Image> image = std::exchange(entry->image_, nullptr)) image->Dispose();
  }
}

}  // namespace orvo
