// The resort's record in a game save. The small records of its lists are stored as int arrays.

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "game/map/files/record_io.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Row = Array<int>;

// The position of each value is the save layout. FromRow reads by index, so a new field goes at
// the end of both functions, or existing saves load into the wrong members.
Row ToRow(const Notice& notice) {
  return {notice.id, notice.step, notice.frame};
}

void FromRow(const Row& row, Notice& notice) {
  notice = {row[0], row[1], row[2]};
}

Row ToRow(const OneShotEffect& effect) {
  return {effect.kind, effect.seb, effect.x, effect.y, effect.frame};
}

void FromRow(const Row& row, OneShotEffect& effect) {
  effect = {row[0], row[1], row[2], row[3], row[4]};
}

// The flag is stored inverted: a lodging guest writes 0 in slot 5 and a guest without lodging
// writes 1.
Row ToRow(const CustomerReservation& guest) {
  return {guest.modelID, guest.ax, guest.ay, guest.groupID, guest.wait, guest.lodging ? 0 : 1};
}

// Undoes the inversion by comparing with 0, so a stored 1, or any other value but 0, loads as not
// lodging.
void FromRow(const Row& row, CustomerReservation& guest) {
  guest = {row[0], row[1], row[2], row[3], row[4], row[5] == 0};
}

// Slots 3 and 5 are unused.
Row ToRow(const FallDownParticle& icon) {
  return {icon.param,    icon.sizeClass, icon.amount, 0,           icon.delay,       0,
          icon.x,        icon.height,    icon.y,      icon.speedX, icon.speedHeight, icon.speedY,
          icon.airSteps, icon.life,      icon.lifeMax};
}

// Skips the two unused slots, so the indices run ahead of the members: `delay` comes from slot 4
// and `x` from slot 6. The 13 members thus span 15 stored ints.
void FromRow(const Row& row, FallDownParticle& icon) {
  icon = {row[0], row[1],  row[2],  row[4],  row[6],  row[7], row[8],
          row[9], row[10], row[11], row[12], row[13], row[14]};
}

// The record's type picks the ToRow overload. A new kind of record needs both a ToRow and a
// FromRow with the same slot order.
template <class Record>
void WriteRecords(OutputStream& os, const Array<Record>& records) {
  record::WriteList(os, records, [&](const Record& each) { Lib::WriteIntArray(os, ToRow(each)); });
}

// Replaces the list's contents. Each row appends an empty record, and the FromRow overload for its
// type then fills that record in place.
template <class Record>
void ReadRecords(InputStream& is, Array<Record>& records) {
  records.clear();
  for (const Row& row : record::ReadIntRows(is)) FromRow(row, records.emplace_back());
}

// For types that restore themselves through Load. The object is default-constructed first, so
// members that its Load does not read keep their defaults.
template <class Object>
Shared<Object> LoadShared(InputStream& is) {
  auto object = MakeShared<Object>();
  object->Load(is);
  return object;
}

// A save may hold more or fewer values than there are slots.
template <class Slots, class Read>
void ReadSlots(InputStream& is, Slots& slots, Read read) {
  // The whole list is read before anything is copied, so the stream stands behind it even when
  // values are dropped. With 5 stored values and 3 slots the last 2 are ignored; with 2 stored
  // values the third slot keeps what it held.
  const auto stored = record::ReadList(is, [&] { return read(is); });
  std::copy_n(stored.begin(), std::min(stored.size(), slots.size()), slots.begin());
}

using Book = FixedArray<FixedArray<int64_t, 2>, 2>;

void WriteBook(OutputStream& os, const Book& book) {
  Array<Array<int64_t>> periods;
  for (const auto& period : book) periods.emplace_back(period.begin(), period.end());
  Lib::WriteLongDoubleArray(os, periods);
}

// Takes two values from each of the first two periods, matching the 2 by 2 shape that WriteBook
// stores.
Book ReadBook(InputStream& is) {
  const Array<Array<int64_t>> periods = Lib::ReadLongDoubleArray(is);
  return {{{periods[0][0], periods[0][1]}, {periods[1][0], periods[1][1]}}};
}

// A null array stands for "no report", so the reader needs no separate flag.
void WriteMonthlyReport(OutputStream& os, const std::optional<MonthlyReport>& report) {
  if (!report) {
    Lib::WriteNullArray(os);
    return;
  }
  // All six values go out as longs because the profit needs 64 bits. The notice's id is left out,
  // so it comes back as its default, 0.
  Lib::WriteLongArray(os, Array<int64_t>{report->notice.step, report->notice.frame, report->profit,
                                         report->oldGuest, report->guest, report->cost});
}

std::optional<MonthlyReport> ReadMonthlyReport(InputStream& is) {
  const Array<int64_t> values = Lib::ReadLongArray(is);
  if (values.empty()) return std::nullopt;

  const auto intAt = [&](int index) { return static_cast<int>(values[index]); };
  return MonthlyReport{
      {.step = intAt(0), .frame = intAt(1)}, values[2], intAt(3), intAt(4), intAt(5)};
}

// The record has no tags or member names. The order of these writes is the format, and LoadNotices
// must read in exactly the same order.
void SaveNotices(OutputStream& os, const Player& resort) {
  WriteRecords(os, resort.achievePopup_);
  Lib::WriteIntList(os, resort.fewMoneyCustomer_);
  WriteMonthlyReport(os, resort.monthlyReport_);
  WriteRecords(os, resort.menuOpenInfo_);
  record::WriteList(os, resort.sponsorSupport_, [&](const SponsorSupport& support) {
    // One sponsor notice is two rows: row 0 holds the notice and row 1 the reward as it is.
    Lib::WriteIntDoubleArray(os, {ToRow(support.notice), support.reward});
  });
  WriteRecords(os, resort.fallDownEffect_);
}

void LoadNotices(InputStream& is, Player& resort) {
  ReadRecords(is, resort.achievePopup_);
  resort.fewMoneyCustomer_ = Lib::ReadIntList(is);
  resort.monthlyReport_ = ReadMonthlyReport(is);
  ReadRecords(is, resort.menuOpenInfo_);
  resort.sponsorSupport_ = record::ReadList(is, [&] {
    const Array<Row> rows = Lib::ReadIntDoubleArray(is);
    SponsorSupport support{.notice = {}, .reward = rows[1]};
    FromRow(rows[0], support.notice);
    return support;
  });
  ReadRecords(is, resort.fallDownEffect_);
}

// LoadWorld mirrors this sequence. A value added here has to be read at the same place there, or
// everything behind it shifts.
void SaveWorld(OutputStream& os, const Player& resort) {
  WriteRecords(os, resort.effect_);
  resort.GetCurrentMap()->Save(os);
  WriteRecords(os, resort.customerReserve_);
  StreamUtil::WriteInt(os, resort.customerGroupCount_);
  Lib::WriteIntArray(os, resort.rallyItem_);
  Lib::WriteIntDoubleArray(os, resort.fan_);
  StreamUtil::WriteInt(os, resort.oldSeasonFan_);
  record::WriteList(os, resort.workers_, [&](const auto& crew) { crew->Save(os); });
  StreamUtil::WriteBoolean(os, resort.openReserve_);
  StreamUtil::WriteInt(os, resort.weather_);
  StreamUtil::WriteInt(os, resort.weatherNext_);
}

void LoadWorld(InputStream& is, Player& resort) {
  ReadRecords(is, resort.effect_);
  // The bonus tables are not saved. They are rebuilt from the contracts in App().sponsorList_ as
  // they stand now, so those must be restored before the resort is loaded.
  resort.UpdateSponsorBonus();  // the map's scores include it
  // The map is loaded into a new object, so nothing of the previous map carries over.
  resort.map_ = std::make_unique<Map>();
  resort.map_->Load(is);
  ReadRecords(is, resort.customerReserve_);
  resort.customerGroupCount_ = StreamUtil::ReadInt(is);
  resort.rallyItem_ = Lib::ReadIntArray(is);
  resort.fan_ = Lib::ReadIntDoubleArray(is);
  resort.oldSeasonFan_ = StreamUtil::ReadInt(is);
  resort.workers_ = record::ReadList(is, [&] { return LoadShared<WorkerManager>(is); });
  resort.openReserve_ = StreamUtil::ReadBoolean(is);
  resort.weather_ = StreamUtil::ReadInt(is);
  resort.weatherNext_ = StreamUtil::ReadInt(is);
}

}  // namespace

// Writes three int places, two long sums and three int scores, which differs from the order of
// declaration. Load walks the same groups through pointers, so both lists must change together. A
// place of -1 is stored as it is.
void SeasonInfo::Save(OutputStream& os) const {
  for (const int place : {rankMoney_, rankPopular_, rankMood_}) StreamUtil::WriteInt(os, place);
  for (const int64_t sum : {moneyProfit_, moneyCost_}) StreamUtil::WriteLong(os, sum);
  for (const int score : {popular_, mood_, guest_}) StreamUtil::WriteInt(os, score);
}

void SeasonInfo::Load(InputStream& is) {
  for (int* place : {&rankMoney_, &rankPopular_, &rankMood_}) *place = StreamUtil::ReadInt(is);
  for (int64_t* sum : {&moneyProfit_, &moneyCost_}) *sum = StreamUtil::ReadLong(is);
  for (int* score : {&popular_, &mood_, &guest_}) *score = StreamUtil::ReadInt(is);
}

// Writes the record front to back with no version or section marks. Load depends on this exact
// order and on the width of each value.
void Player::Save(OutputStream& os) const {
  const auto writeInt = [&](int value) { StreamUtil::WriteInt(os, value); };

  StreamUtil::WriteLong(os, money_);
  StreamUtil::WriteString(os, saveName_);
  record::WriteList(os, delayEventStock_, [&](const auto& event) { event->Save(os); });

  Lib::WriteExIntArray(os, researchPoint_);
  record::WriteList(os, moneyTable_, [&](const Book& book) { WriteBook(os, book); });

  record::WriteList(os, eventFlag_, [&](int8_t flag) { StreamUtil::WriteByte(os, flag); });
  record::WriteList(os, state_, writeInt);
  record::WriteList(os, count_, writeInt);

  SaveWorld(os, *this);
  SaveNotices(os, *this);
  record::WriteList(os, seasonInfoList_, [&](const SeasonInfo& season) { season.Save(os); });
  feverExp_.Save(os);
}

// Replaces the resort's state section by section. Members are assigned as they are read and are
// not rolled back, so after an exception the resort is a mix of old and new values.
void Player::Load(InputStream& is) {
  // 0 covers the money and name, 1 the delayed events, 2 the research points and money table, 3
  // the flags, states and counts, and 4 all the rest. An error text with "err=3" thus means that
  // the delayed events and the money table were read in full.
  int stage = 0;  // how far the record was good, for the error report
  try {
    money_ = StreamUtil::ReadLong(is);
    saveName_ = StreamUtil::ReadString(is);

    stage++;
    const auto events = record::ReadList(is, [&] { return LoadShared<DelayEvent>(is); });
    delayEventStock_.assign(events.begin(), events.end());

    stage++;
    researchPoint_ = Lib::ReadExIntArray(is);
    ReadSlots(is, moneyTable_, ReadBook);

    stage++;
    // ReadSlots leaves slots without a stored value alone, so clearing first makes states that a
    // shorter save lacks start at 0.
    state_.Fill(0);
    ReadSlots(is, eventFlag_, StreamUtil::ReadByte);
    ReadSlots(is, state_, StreamUtil::ReadInt);
    ReadSlots(is, count_, StreamUtil::ReadInt);

    stage++;
    LoadWorld(is, *this);
    LoadNotices(is, *this);
    // The list holds seasons by value, so each one is loaded through a temporary shared object and
    // copied out.
    seasonInfoList_ = record::ReadList(is, [&] { return *LoadShared<SeasonInfo>(is); });
    feverExp_.Load(is);
  } catch (const std::exception& error) {
    if (Config::DEBUG) Log::Info(error);
    throw Exception(fmt::format("Player.load() err={}:{}", stage, Describe(error)));
  }
}

void Player::LoadFinal() {
  GetCurrentMap()->LoadFinal();
}

}  // namespace game
