/*
 * Reads the rows of the story's text tables and keeps the part of a news item that belongs to a
 * saved game. Each DataLoad takes its columns in table order, so its reads cannot be rearranged.
 * For news the row supplies the fixed texts, while SaveLog stamps the current game date and Save
 * and Load carry it over. Until then the date is unset, which gives an empty date string and a
 * weight of 0.
 */
#include "game/data/story/story_texts.h"

#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/sound_ids.h"
#include "game/util/string_array_stream.h"

namespace game {

void News::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  effect_ = row.GetInt();
  headLine_ = row.GetString();
  text_ = row.GetString();
}

void News::NewGame() {
  BaseData::NewGame();
  year_ = -1;
  month_ = -1;
  hour_ = -1;
  reprace_.clear();
}

// Load must read the same fields in the same order. The headline and the text are left out because
// DataLoad supplies them.
void News::Save(OutputStream& os) const {
  BaseData::Save(os);
  StreamUtil::WriteInt(os, year_);
  StreamUtil::WriteInt(os, month_);
  StreamUtil::WriteInt(os, hour_);
  StreamUtil::WriteString(os, reprace_);
}

void News::Load(InputStream& is) {
  BaseData::Load(is);
  year_ = StreamUtil::ReadInt(is);
  month_ = StreamUtil::ReadInt(is);
  hour_ = StreamUtil::ReadInt(is);
  reprace_ = StreamUtil::ReadString(is);
}

void News::SaveLog() {
  SetFound();
  year_ = AppData::GetYear();
  month_ = AppData::GetMonth();
  hour_ = AppData::GetHour();
}

std::string News::GetDate() const {
  if (!HasDate()) return "";
  return LT("<0>年<1>月<2>时", year_, AppData::Format(month_, 2, ' '),
            AppData::Format(hour_, 2, ' '));
}

// Year 2, month 3 counts as 27 months, which are turned into hours before hour_ is added.
int News::DateWeight() const {
  return HasDate() ? (year_ * 12 + month_) * HOURS_PER_MONTH + hour_ : 0;
}

void EvMessage::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  type_ = row.GetInt();
  text_ = row.GetString();
  noLoop_ = row.GetByte();
}

Shared<ResourceManager> EvMessage::GetResource(int type) {
  auto scene =
      MakeShared<ResourceManager>(fmt::format("img_{}.inf", type), fmt::format("seb_{}.inf", type));
  // Type 3, for example, reads img_3.inf and seb_3.inf from the event record.
  scene->Load(JarInflater::OpenRecord(RS_RESOURCE, RSRES_EVENT));
  return scene;
}

int EvMessage::GetJingleSe() const {
  switch (type_) {
    case TYPE_ALL:
    case TYPE_IDEA:
    case TYPE_HEART:
    case TYPE_CONTRACT:
    case TYPE_FIND_PROCESS_SKILL: return SE_FANFARE;
    case TYPE_SKI_SAD: return SE_SAD;
    default: return SE_EVENT;
  }
}

void Help::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  headLine_ = row.GetString();
  text_ = row.GetStringArray();
}

void Name::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  gender_ = row.GetInt();
  type_ = row.GetInt();
}

}  // namespace game
