// The settlement of a contract that has run out, and the unseen window that works through several.
#include "game/data/goods/ski.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/menus/management/management_kinds.h"
#include "game/menus/management/sponsor_drawing.h"
#include "game/state/get.h"

namespace game {
namespace {

// Settles a finished sponsor contract step by step. The initialiser turns the contract's tallies
// into points; the update then fills the evaluation meter, fills the friendship meter, hands over
// inventions whose thresholds that meter has reached, opens the reward window, and finally starts
// events and the sponsor menu. processStep_ holds the step and frame_ its clock, while Settlement
// carries the inventions due from update to drawing. FILL_FRIENDSHIP and HAND_OVER can alternate
// several times. The enumerators must stay in order, because ShownFriendship compares steps with
// <.
enum Step { GREET, FILL_EVALUATION, FILL_FRIENDSHIP, HAND_OVER, FAREWELL };

constexpr int POINTS_PER_GUEST = 5;
constexpr int POINTS_PER_VISIT = 20;
constexpr int POINTS_PER_RENTAL = 5;
constexpr int LEAST_PAYMENT = 500;

constexpr int FILL_FRAMES = 20;
constexpr int STEP_FRAMES = 31;

constexpr int EVALUATION_Y = 90;
constexpr int FRIENDSHIP_Y = 138;

struct Settlement {
  Array<int> due;  // rows of the sponsor's invention_ to hand over now, in order
  int handOverFrame = 0;
};

// Must run once per settlement, since a second run would add the points again. With 10 guests, 2
// visits and 3 rentals the sum is 50 + 40 + 15 = 105. oldFriendship_ is left alone because the
// friendship meter starts from it.
void InitContractEnd(SubForm& menu) {
  Sponsor& sponsor = *menu.sponsor_;
  int points = sponsor.contractGuestNum_ * POINTS_PER_GUEST;
  points += sponsor.contractBuildVisit_ * POINTS_PER_VISIT;
  for (const Ptr<Ski> equipment : sponsor.skiList_) {
    points += equipment->rentCount_ * POINTS_PER_RENTAL;
  }

  sponsor.friendship_ += points;
  sponsor.evaluation_ = std::min(sponsor.evaluation_ + points, sponsor.evaluationMax_);
}

// HandOver does not advance frame_, so the meter pauses during a gift and then goes on from the
// same place.
int ShownFriendship(const SubForm& menu) {
  const Sponsor& sponsor = *menu.sponsor_;
  if (menu.processStep_ < FILL_FRIENDSHIP) return sponsor.oldFriendship_;
  return Graph::Easing(sponsor.oldFriendship_, sponsor.friendship_, FILL_FRAMES, menu.frame_, 80);
}

// A row is due when the friendship percentage is at least its column 0 and inventionOk_ is still
// set. HandOver clears that flag, which keeps a row from being given twice.
Array<int> InventionsReached(const Sponsor& sponsor, int friendship) {
  const int ratio = Lib::GetRatio(friendship, sponsor.FriendshipMax());
  Array<int> rows;
  for (int row = 0; row < sponsor.invention_.Length(); row++) {
    if (ratio >= sponsor.invention_[row][0] && sponsor.inventionOk_[row]) rows.push_back(row);
  }
  return rows;
}

EventData::Script Payment(const Sponsor& sponsor) {
  const int evaluation = Lib::GetRatio(sponsor.evaluation_, sponsor.evaluationMax_);
  // At 60 percent a donation of 3000 pays 1800; at 10 percent it would pay 300 and is raised to
  // 500.
  const int money = std::max(evaluation * sponsor.donations_ / 100, LEAST_PAYMENT);
  EventData::Script lines{{EventData::EVENT_TYPE_GET, Get::TYPE_MONEY, money}};

  for (const Array<int>& goods : sponsor.harvest_) {
    // The division rounds down, so 2 goods at 45 percent give 90 / 100 = 0 and the line is
    // dropped.
    const int count = evaluation * goods[2] / 100;
    if (sponsor.GetFriendPointRatio() >= goods[0] && count > 0) {
      lines.push_back({EventData::EVENT_TYPE_GET, Get::TYPE_HARVEST, goods[1], count});
    }
  }
  return lines;
}

bool FillFriendship(SubForm& menu) {
  // Read before frame_ moves, so the press that jumps to the full meter cannot also open the
  // reward; that takes another press.
  const bool filled = menu.frame_ >= STEP_FRAMES - 1;
  const bool pressed = SelectPressed();
  if (pressed && !filled) menu.frame_ = STEP_FRAMES - 1;
  menu.frame_++;

  Array<int>& due = menu.State<Settlement>().due;
  due = InventionsReached(*menu.sponsor_, ShownFriendship(menu));
  // Tested before the way out below, so the payment is not reached while an invention is due, even
  // when a press skips past several thresholds at once.
  if (!due.empty()) {
    menu.processStep_ = HAND_OVER;
    return true;
  }
  if (!pressed || !filled) return true;

  menu.frame_ = 0;
  menu.processStep_ = FAREWELL;
  return menu.Push(SubForm::CreateSponsorReward(Payment(*menu.sponsor_)));
}

bool HandOver(SubForm& menu) {
  Settlement& settlement = menu.State<Settlement>();
  if (settlement.due.empty()) {
    menu.processStep_ = FILL_FRIENDSHIP;
    return true;
  }

  const int row = settlement.due[0];
  menu.sponsor_->inventionOk_[row] = 0;
  if (++settlement.handOverFrame < STEP_FRAMES) return true;

  settlement.handOverFrame = 0;
  // The row leaves the queue before the window opens, so the next update starts on the following
  // row, or returns to the meter when none is left.
  settlement.due.erase(settlement.due.begin());
  Invention& invention = *App().inventionList_[menu.sponsor_->invention_[row][1]];
  return menu.Push(SubForm::CreateFindInvention(invention, 1, -1));
}

bool SayFarewell(SubForm& menu) {
  Sponsor& sponsor = *menu.sponsor_;
  for (int row = 0; row < sponsor.event_.Length(); row++) {
    if (!sponsor.eventOk_[row] || sponsor.GetFriendPointRatio() < sponsor.event_[row][0]) continue;
    // Cleared before the event starts, so this row does not start it again.
    sponsor.eventOk_[row] = 0;
    App().StartEvent(sponsor.event_[row][1]);
  }

  if (!SubForm::ExeEvent(EV_NEXT_SPONSOR)) SubForm::ExeEvent(EV_NEXT_SPONSOR_2);
  menu.Push(MakeShared<SubForm>(SubForm::TYPE_SPONSOR));
  return menu.Pop();
}

bool ProContractEnd(SubForm& menu) {
  const Sponsor& sponsor = *menu.sponsor_;
  switch (menu.processStep_) {
    case GREET:
      menu.processStep_ = FILL_EVALUATION;
      App().eventList_[EV_CONTRACT_END]->ExeEvent(Talk::TYPE_EVENT_CHAR, sponsor.eventChar_,
                                                  sponsor.name_);
      return true;

    case FILL_EVALUATION:
      if (++menu.frame_ < STEP_FRAMES && !SelectPressed()) return true;
      // Without the reset the friendship meter would start partly or wholly filled.
      menu.frame_ = 0;
      menu.processStep_ = FILL_FRIENDSHIP;
      return true;

    case FILL_FRIENDSHIP: return FillFriendship(menu);
    case HAND_OVER: return HandOver(menu);
    default: return SayFarewell(menu);
  }
}

void DrawMeter(Graphics& g, const char* label, int value, int max, int barColor, int y) {
  const FontScope font(g, 8);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(label, SPONSOR_METER_LEFT, y + 10);
  App().DrawNumImage(g, RESCOM_SEB_NUM_MINI, value, 200, y + 11, 0, ANCHOR_RIGHT);

  g.SetColor(63, 63, 63);
  DrawSponsorMater(g, SPONSOR_METER_LEFT, y, Lib::GetRatio(value, max), barColor);
}

void DrawHoppingInvention(Graphics& g, const Sponsor& sponsor, const Settlement& settlement) {
  if (settlement.due.empty()) return;

  const Array<int>& gift = sponsor.invention_[settlement.due[0]];
  // The curve's parameter stops at 4096 from frame 21 on (20 * 204 = 4080, 21 * 204 = 4284), so
  // the icon rests for the remaining frames of the hand-over.
  const int hop = Lib::Bezier(0, -40, 0, std::min(settlement.handOverFrame * 204, 4096));
  App().inventionList_[gift[1]]->DrawIcon(g, SponsorMeterX(gift[0]) - 14, FRIENDSHIP_Y - 32 + hop);
}

void DrawEvaluation(SubForm& menu, Graphics& g) {
  const Sponsor& sponsor = *menu.sponsor_;
  DrawSponsorCard(g, sponsor, 145);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, "现在合同的评价", 133, 56, 144, ANCHOR_CENTER);

  const int evaluation = menu.processStep_ == FILL_EVALUATION
                             ? Graph::Easing(0, sponsor.evaluation_, FILL_FRAMES, menu.frame_, 80)
                             : sponsor.evaluation_;
  DrawMeter(g, "评价", evaluation, sponsor.evaluationMax_, OpaqueColor(0, 126, 255), EVALUATION_Y);
  DrawMeter(g, "友好度", ShownFriendship(menu), sponsor.FriendshipMax(), OpaqueColor(255, 126, 0),
            FRIENDSHIP_Y);
  DrawGiftMarkers(g, sponsor, FRIENDSHIP_Y + 1);
  DrawHoppingInvention(g, sponsor, menu.State<Settlement>());
}

void DrawContractEnd(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == GREET) return;

  sheet::Draw(menu, g, "赞助商评价");
  AddTapAnywhere();
  if (menu.processStep_ == FAREWELL) {
    AppData::DrawBox(g, 10, 22, 203, 145);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("报酬内容", sheet::MIDDLE, 26, ANCHOR_CENTER);
  } else {
    DrawEvaluation(menu, g);
  }

  const bool filled = menu.processStep_ == FILL_FRIENDSHIP && menu.frame_ >= STEP_FRAMES;
  if (filled || menu.processStep_ == FAREWELL) sheet::DrawGoOnMark(g, 203, 158);
}

// value1_ is the index of the next sponsor. It moves on before the settlement opens, so each
// update takes a new one, and an empty or finished list closes the queue.
bool ProContractEndSort(SubForm& menu) {
  if (menu.value1_ >= menu.sponsors_.Length()) return menu.Pop();

  Sponsor& sponsor = *menu.sponsors_[menu.value1_++];
  sponsor.startMonth_ = Sponsor::NO_CONTRACT;
  return menu.Push(CreateContractEnd(sponsor));
}

}  // namespace

SubForm::Process ContractEndWindow() {
  return {InitContractEnd, ProContractEnd, DrawContractEnd};
}

SubForm::Process ContractEndQueue() {
  return {.update_ = ProContractEndSort};
}

Shared<SubForm> CreateContractEnd(Sponsor& sponsor) {
  auto window = MakeShared<SubForm>(SubForm::TYPE_CONTRACT_END);
  // InitContractEnd dereferences sponsor_, so this has to be set before the initialiser runs.
  window->sponsor_ = &sponsor;
  return window;
}

}  // namespace game
