/*
 * Makes the debug pages that show game data as lists. MakeList joins rows, a function that
 * describes one and an optional edit function into a ListViewer; pages that need more have a class
 * of their own. In each frame Update moves the focus and then hands the focused row to the edit
 * function, which looks at the keys itself, while Draw asks for the text of the lines. A
 * ListViewer's rows are picked when the page opens and are pointers or indexes into live data, so
 * edits show at once, but newly matching rows appear only after reopening.
 */
#include <numeric>

#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/rally_data.h"
#include "game/debug/debug_controls.h"
#include "game/debug/debug_viewer.h"
#include "game/map/lifts/lift_model.h"
#include "game/menus/sub_form.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int HOURS_PER_MONTH = 24;

// A scrolling list of rows. An empty list has nothing to edit.
template <class Row>
class ListViewer : public DebugViewer {
 public:
  using Describe = std::function<DebugLine(const Row& row)>;
  // Called in every frame with the focused row, to look at the keys.
  using Edit = std::function<void(Row& row, MyFormBase& form)>;

  ListViewer(Array<Row> rows, Describe describe, Edit edit = nullptr)
      : rows_(std::move(rows)), describe_(std::move(describe)), edit_(std::move(edit)) {}

  void Update(MyFormBase& form) override {
    list_.ScrollControl(rows_.Length());
    // Scrolling comes first, so the edit works on the row that this frame will show as focused.
    // Without the check for empty, focus 0 would index a row that does not exist.
    if (edit_ && !rows_.empty()) edit_(rows_[list_.focus_], form);
  }

  void Draw(Graphics& g) const override {
    list_.Draw(
        g, rows_.Length(), [this](int index) { return describe_(rows_[index]); }, top_);
  }

 protected:
  Array<Row> rows_;
  DebugList list_;
  int top_ = DebugList::TOP;

 private:
  Describe describe_;
  Edit edit_;
};

// Row is deduced from the first argument alone, because the nested Describe and Edit types take no
// part in deduction. That is what lets callers pass bare lambdas for them.
template <class Row>
ViewerPtr MakeList(Array<Row> rows, typename ListViewer<Row>::Describe describe,
                   typename ListViewer<Row>::Edit edit = nullptr) {
  return std::make_unique<ListViewer<Row>>(std::move(rows), std::move(describe), std::move(edit));
}

// Keeps the name beside a base pointer, so that one viewer class can serve tables of different row
// types.
struct NamedRow {
  std::string name;
  Ptr<BaseData> data;
};

// Left and right flip the focused row; the "all" soft key, where offered, flips every row.
class FoundViewer : public ListViewer<NamedRow> {
 public:
  FoundViewer(Array<NamedRow> rows, bool offerAll)
      : ListViewer(std::move(rows), DescribeRow, FlipByKeys), offerAll_(offerAll) {}

  void Update(MyFormBase& form) override {
    ListViewer::Update(form);
    if (!offerAll_) return;

    // The form is only reachable through Update, so the label is set here, in each frame.
    form.SetSoftLabel(SOFT_SUBETE, SOFT_MODORU);
    // With left or right held, the base Update has just flipped the focused row. Flipping all rows
    // in the same frame would turn that one back, so the soft key is ignored.
    if (!IsLeftOrRightHeld() && AppData::IsPushSoftLabel(SOFT_SUBETE)) {
      // Each row is inverted, not set: a table that is partly found stays mixed, with the two
      // groups swapped.
      std::ranges::for_each(rows_, Flip);
    }
  }

 private:
  static DebugLine DescribeRow(const NamedRow& row) {
    return {row.name, WithArrows(MarkOf(row.data->IsFound()))};
  }
  // find_ is 0 for found, so a found row gets 1 and becomes unfound.
  static void Flip(const NamedRow& row) { row.data->find_ = row.data->IsFound() ? 1 : 0; }
  static void FlipByKeys(const NamedRow& row, MyFormBase&) {
    if (IsLeftOrRightHeld()) Flip(row);
  }

  bool offerAll_;
};

template <class Row>
std::string NameOf(const Row& row) {
  return row.name_;
}

// Being no template, this overload is preferred for Pumpkin. The lineup with id 0 reads "Lv 1".
std::string NameOf(const Pumpkin& lineup) {
  return fmt::format("Lv {}", lineup.id_ + 1);
}

template <class Row>
ViewerPtr ViewFound(const Array<Ptr<Row>>& rows, bool offerAll = true) {
  Array<NamedRow> named;
  // The pointer converts to Ptr<BaseData>, so Row must derive from BaseData; the name is read
  // once, here.
  for (const Ptr<Row> row : rows) named.push_back({NameOf(*row), row});
  return std::make_unique<FoundViewer>(std::move(named), offerAll);
}

// Left and right jump a page; select has the map screen run the event.
class EventViewer : public ListViewer<Ptr<EventData>> {
 public:
  EventViewer() : ListViewer(SelectRows(App().eventList_), DescribeEvent, QueueOnSelect) {}

  void Update(MyFormBase& form) override {
    constexpr int JUMP = 20;
    list_.focus_ += JUMP * GetHorizontalStep();
    // A jump past an end lands on the opposite end and drops the remainder. With 50 events, 45 +
    // 20 = 65 goes to 0, and 5 - 20 = -15 goes to 49. In an empty list the first line gives -1 and
    // the second turns it into 0.
    if (list_.focus_ < 0) list_.focus_ = rows_.Length() - 1;
    if (!rows_.HasIndex(list_.focus_)) list_.focus_ = 0;
    // Runs last, so the focus is back in range before the up and down keys and the edit function
    // use it.
    ListViewer::Update(form);
  }

 private:
  static DebugLine DescribeEvent(Ptr<EventData> event) {
    // Term is called whenever the line is drawn, so the mark follows the current state of the
    // game.
    return {fmt::format("ID :{}", event->id_),
            fmt::format("{}次{}", event->exeNum_, MarkOf(EventData::Term(event->termScript_)))};
  }

  static void QueueOnSelect(Ptr<EventData> event, MyFormBase& form) {
    if (!IsSelectPressed()) return;
    // Index 0 puts the event ahead of those already in the stock. The form is then popped, so that
    // the map screen can take over.
    Resort().delayEventStock_.InsertElementAt(MakeShared<DelayEvent>(event->id_), 0);
    form.Pop();
  }
};

class BoxIconViewer : public ListViewer<Ptr<ChipModel>> {
 public:
  BoxIconViewer()
      : ListViewer(SelectRows(App().chipModelList_),
                   [](Ptr<ChipModel> model) { return DebugLine{model->name_}; }) {}

  void Draw(Graphics& g) const override {
    ListViewer::Draw(g);
    if (!rows_.empty()) rows_[list_.focus_]->DrawBoxIcon(g, 106, 106);
  }
};

class RankViewer : public ListViewer<Ptr<Rank>> {
 public:
  // The list starts at 40 to leave height 20 free for the heading that Draw adds.
  RankViewer() : ListViewer(SelectRows(App().rankList_), DescribeRank, FlipByKeys) { top_ = 40; }

  void Draw(Graphics& g) const override {
    g.SetColor(Graphics::WHITE);
    g.DrawPlainString(fmt::format("现在的排名{}", Resort().rankNum_), DEBUG_CENTER, 20,
                      ANCHOR_CENTER);
    ListViewer::Draw(g);
  }

 private:
  static DebugLine DescribeRank(Ptr<Rank> rank) {
    // The number is the place in the whole table plus 1, so a null entry, which gets no line,
    // leaves a gap in the numbering.
    return {fmt::format("排名{}", Lib::Search(App().rankList_, rank) + 1),
            fmt::format("←{}→", MarkOf(rank->IsCleared()))};
  }
  static void FlipByKeys(Ptr<Rank> rank, MyFormBase&) {
    // Like find_, clear_ is 0 for yes. Only this flag changes; the current rank in the heading is
    // a separate value.
    if (IsLeftOrRightHeld()) rank->clear_ = rank->IsCleared() ? 1 : 0;
  }
};

class FirstWallDoorViewer : public DebugViewer {
 public:
  void Update(MyFormBase&) override {}

  void Draw(Graphics& g) const override {
    // The index of a label is also the type_ that is searched for, so the order must follow the
    // type numbers.
    constexpr FixedArray LABELS{"门", "内墙", "外墙"};
    for (int type = 0; type < LABELS.Length(); type++) {
      const auto styles =
          SelectRows(App().wallDoorList_, [&](const WallDoor& row) { return row.type_ == type; });
      // Shows the first style of the type in table order, or an empty name when there is none.
      const std::string name = styles.empty() ? "" : styles[0]->name_;
      DrawDebugLine(g, {LABELS[type], "←" + name + "→"},
                    DebugList::TOP + type * DebugList::LINE_HEIGHT, type == 0);
    }
  }
};

// A facility of which there is only one is either owned and found, or neither.
void CountByKeys(Ptr<ChipModel> model, MyFormBase&) {
  const int step = GetHorizontalStep();
  const bool single = !model->IsBuiltFromStock();
  // A single facility that is already owned ignores the right key, while one built from stock has
  // no upper limit here.
  if (step == 0 || (step > 0 && single && model->GetNum() >= 1)) return;

  model->Add(step);
  // Stepping down from 1 leaves 0, and find_ = 1 then marks the facility as unfound too.
  if (single && model->GetNum() < 1) model->find_ = 1;
}

// With 24 hours to a month, 50 hours read as 2 months and 2 hours.
std::string FormatHours(int hours) {
  return fmt::format("{}个月{}小时", hours / HOURS_PER_MONTH, hours % HOURS_PER_MONTH);
}

// Gives a list rows when there are no row objects to point at: Indexes(3) is 0, 1, 2.
Array<int> Indexes(int count) {
  Array<int> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

}  // namespace

ViewerPtr ViewTournaments() {
  return ViewFound(SelectRows(App().rallyDataList_));
}

ViewerPtr ViewInventions() {
  return ViewFound(SelectRows(App().inventionList_));
}

ViewerPtr ViewEquipment() {
  return ViewFound(SelectRows(App().skiList_, &Ski::IsInUse));
}

ViewerPtr ViewSponsors() {
  return ViewFound(SelectRows(App().sponsorList_));
}

ViewerPtr ViewLiftModels() {
  return ViewFound(SelectRows(App().liftModelList_));
}

ViewerPtr ViewGuestKinds() {
  return ViewFound(SelectRows(App().customerList_, &Customer::IsInUse));
}

ViewerPtr ViewSingleGuestKinds() {
  // The same rows as ViewGuestKinds, but without the soft key that flips them all.
  return ViewFound(SelectRows(App().customerList_, &Customer::IsInUse), /*offerAll=*/false);
}

ViewerPtr ViewAdverts() {
  return ViewFound(SelectRows(App().advertList_));
}

ViewerPtr ViewSpots() {
  return ViewFound(SelectRows(App().spotList_));
}

ViewerPtr ViewMerchantLineups() {
  return ViewFound(SelectRows(App().pumpkinList_));
}

ViewerPtr ViewSecretaries() {
  return ViewFound(SelectRows(App().hisyoList_));
}

ViewerPtr ViewWallDoorStyles() {
  return ViewFound(SelectRows(App().wallDoorList_));
}

ViewerPtr ViewRecipes() {
  // XOR with true flips createOk_ and XOR with false leaves it, so the edit function needs no test
  // of its own.
  return MakeList(
      SelectRows(App().harvestList_, &Harvest::IsProcessed),
      [](Ptr<Harvest> material) {
        return DebugLine{material->name_ + (material->createExp_ >= 1 ? "(Ev)" : ""),
                         WithArrows(MarkOf(material->createOk_))};
      },
      [](Ptr<Harvest> material, MyFormBase&) { material->createOk_ ^= IsLeftOrRightHeld(); });
}

ViewerPtr ViewEventFlags() {
  return MakeList(
      Indexes(Player::FLAG_LIST.Length()),
      [](int flag) {
        // The row is an index that serves both to look up the name and to ask for the flag, so the
        // two must share one numbering.
        return DebugLine{Player::FLAG_LIST[flag],
                         WithArrows(MarkOf(Resort().CheckEventFlag(flag)))};
      },
      [](int flag, MyFormBase&) {
        if (!IsLeftOrRightHeld()) return;
        Player& resort = Resort();
        resort.CheckEventFlag(flag) ? resort.EventFlagOff(flag) : resort.EventFlagOn(flag);
      });
}

ViewerPtr ViewOwnedFacilities() {
  return MakeList(
      SelectRows(App().chipModelList_, std::not_fn(&ChipModel::IsFixed)),
      [](Ptr<ChipModel> model) {
        // Facilities built from stock show how many there are, the others only whether they are
        // found. CountByKeys draws the same distinction.
        return DebugLine{model->name_,
                         WithArrows(model->IsBuiltFromStock() ? fmt::format("{}个", model->GetNum())
                                                              : MarkOf(model->IsFound()))};
      },
      CountByKeys);
}

ViewerPtr ViewEvents() {
  return std::make_unique<EventViewer>();
}

ViewerPtr ViewFirstWallDoors() {
  return std::make_unique<FirstWallDoorViewer>();
}

ViewerPtr ViewBuildEventTimes() {
  return MakeList(SelectRows(App().chipModelList_), [](Ptr<ChipModel> model) {
    // The third field turns the time red for a facility that was never built.
    return DebugLine{model->name_, FormatHours(model->buildEventTime_), !model->WasEverBuilt()};
  });
}

ViewerPtr ViewBuildTotalTimes() {
  return MakeList(SelectRows(App().chipModelList_), [](Ptr<ChipModel> model) {
    return DebugLine{model->name_, FormatHours(model->buildTotalTime_)};
  });
}

ViewerPtr ViewBoxIcons() {
  return std::make_unique<BoxIconViewer>();
}

ViewerPtr ViewNews() {
  return MakeList(
      SelectRows(App().newsList_), [](Ptr<News> news) { return DebugLine{news->headLine_}; },
      [](Ptr<News> news, MyFormBase& form) {
        // The article is looked up again by its place in the full table, since the rows leave out
        // null entries and their own index can differ.
        if (IsSelectPressed()) form.Push(SubForm::MakeNews(Lib::Search(App().newsList_, news), ""));
      });
}

ViewerPtr ViewRanks() {
  return std::make_unique<RankViewer>();
}

}  // namespace game
