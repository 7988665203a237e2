/*
 * A state machine for the ranking screens. Each Update first takes the outcome of a running
 * request and passes on to the current state's input handler only when there is none. Requests go
 * through Connect, whose worker stores the reply in recv_; Connected then parses it according to
 * the state, which still is the one that sent the request. A reply changes the state only after it
 * has been read, so a failed request leaves the player on the same screen.
 */
#include "game/online/screens/rank_form.h"

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/io/codecs.h"
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "framework/platform/service/orvo_base.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// Runs parallel to RANK_MENU: its second entry, index 1, asks the service for MYRANK_ALL, which is
// 3. A change to either list needs the same change in the other.
constexpr FixedArray PERIOD_OF_MENU{RankForm::MYRANK_WEEK, RankForm::MYRANK_ALL};
// Sent in place of a page number. The reply names the page that was really given.
constexpr int PAGE_AROUND_PLAYER = -1;

// "place|score|name in Base64".
RankForm::Row ParseRow(const std::string& text) {
  // "12|3400|..." gives the place "12", kept as text because it is only shown, and the score 3400.
  // Base64 contains no "|", "," or line break, so a name cannot upset the splitting of rows and
  // fields.
  const Array<std::string> fields = StringUtil::Split(text, "|");
  const std::string name = JString::New(Deref(Base64::Decode(fields[2])));
  return {fields[0], JLong::ParseLong(fields[1]), name + Language::NO_TRANSLATION_MARK};
}

}  // namespace

bool RankForm::Init() {
  MyFormBase::Init();
  canvas_->DecideKeyState();
  topMenuSelect_ = rankMenuSelect_ = 0;
  ChangeState(STATE_TOP);
  return true;
}

void RankForm::ChangeState(State state) {
  state_ = state;
  ShowSoftLabels();
}

void RankForm::ShowSoftLabels() {
  // Without labels there is neither a way back nor a jump until the request has ended.
  if (IsBusy()) return SetSoftLabel(SOFT_NONE, SOFT_NONE);

  // The jump leads to the view that is not shown: from the player's own surroundings to the top,
  // and otherwise to the player.
  const int jump = rankFocus_ == RANKFOCUS_MY ? SOFT_HIGH_RANK : SOFT_MY;
  SetSoftLabel(state_ == STATE_RANK ? jump : SOFT_NONE, SOFT_MODORU);
}

// A reference into the system save, so assigning to it changes the record in memory. SaveSystem
// must follow for the change to be stored.
int64_t& RankForm::LocalBest() const {
  return App().sysSave_->lngs[page_ == PAGE_SCORE ? SYSSAVEL_HIGHSCORE : SYSSAVEL_MONEY_HIGHSCORE];
}

int64_t& RankForm::RegisteredBest() const {
  return App()
      .sysSave_->lngs[page_ == PAGE_SCORE ? SYSSAVEL_NET_HIGHSCORE : SYSSAVEL_MONEY_NET_HIGHSCORE];
}

std::string& RankForm::BestName() const {
  return App().sysSave_->strs[page_ == PAGE_SCORE ? SYSSAVES_HIGHSCORE_NAME
                                                  : SYSSAVES_MONEY_HIGHSCORE_NAME];
}

int RankForm::GetTouchValue(int type, int index) {
  if (GameView::KindOf(type) == GameView::VALUE_SELECT) return Selection();
  return MyFormBase::GetTouchValue(type, index);
}

void RankForm::SetTouchValue(int type, int value) {
  if (GameView::KindOf(type) != GameView::VALUE_SELECT)
    return MyFormBase::SetTouchValue(type, value);
  Selection() = value;
}

bool RankForm::Update() {
  MyFormBase::Update();
  // Taken before the labels are set, since taking an outcome ends the busy state and lets them
  // return in the same frame.
  const ThreadState outcome = TakeThreadState();
  ShowSoftLabels();
  if (outcome == THSTATE_FAILURE) Push(failure_.TextForPlayer());
  if (outcome == THSTATE_SUCCESS) Connected();
  // This also returns while the worker runs, so no key is handled then. That keeps a second
  // request from starting and the state from changing under the first.
  if (outcome != THSTATE_NONE) return true;

  switch (state_) {
    case STATE_TOP: UpdateTop(); break;
    case STATE_RANK_MENU: UpdatePeriodMenu(); break;
    case STATE_RANK: UpdateRanking(); break;
    case STATE_MY_RANK:
      if (IsBackPressed()) ChangeState(STATE_TOP);
      break;
  }
  return true;
}

void RankForm::UpdateTop() {
  MoveSelection(topMenuSelect_, TOP_MENU.Length());
  if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) || canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
    page_ = PAGE_SCORE;
  }

  if (IsSelectPressed()) {
    if (topMenuSelect_ == TOPMENU_MY_RANK) return RegisterBest();
    rankMenuSelect_ = 0;
    ChangeState(STATE_RANK_MENU);
  } else if (IsBackPressed()) {
    Pop();
  }
}

void RankForm::UpdatePeriodMenu() {
  MoveSelection(rankMenuSelect_, RANK_MENU.Length());
  if (IsSelectPressed()) {
    // The state stays at the menu until the rows have arrived, so the menu is what remains after a
    // failure.
    RequestPage(0, RANKFOCUS_HIGH);
  } else if (IsBackPressed()) {
    ChangeState(STATE_TOP);
  }
}

void RankForm::UpdateRanking() {
  if (rankPage_ >= 1 && canvas_->CheckKeyPulse(Canvas::KEY_UP)) {
    // Turning a page passes the current focus on, so the jump label stays as it was.
    RequestPage(rankPage_ - 1, rankFocus_);
  } else if (rankPageNext_ != NO_PAGE && canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) {
    RequestPage(rankPageNext_, rankFocus_);
  } else if (AppData::IsPushSoftLabel(SOFT_MY)) {
    RequestPage(PAGE_AROUND_PLAYER, RANKFOCUS_MY);
  } else if (AppData::IsPushSoftLabel(SOFT_HIGH_RANK)) {
    RequestPage(0, RANKFOCUS_HIGH);
  } else if (IsBackPressed()) {
    formMan_->DrawAllForms();
    ChangeState(STATE_RANK_MENU);
  }
}

void RankForm::RegisterBest() {
  // A best of 0 means there is nothing to register, so no request is sent.
  if (LocalBest() == 0) {
    Push(page_ == PAGE_SCORE ? LT("OP无法登录。") : LT("<0>无法登录。", YEN(0)));
    return;
  }
  Connect(AppData::CgiRegistScoreURL(std::to_string(page_), std::to_string(LocalBest()), "0"));
}

void RankForm::RequestPage(int page, Focus focus) {
  // Held apart from rankFocus_ until the page has been read. If the request fails, the label still
  // fits the page on show.
  nextRankFocus_ = focus;
  Connect(AppData::CgiRankingURL(std::to_string(page_),
                                 std::to_string(PERIOD_OF_MENU[rankMenuSelect_]),
                                 std::to_string(page)));
}

void RankForm::Connect(const std::string& url) {
  // The worker writes only recv_, which the UI thread leaves alone until it has taken the outcome.
  ThreadStart([this, url] { recv_ = OrvoBase::Connect(url); });
  // The form is busy by now, so this clears the labels at once and not a frame later.
  ShowSoftLabels();
}

// A reply is read whole before any of it is kept, so a malformed one changes nothing.
void RankForm::Connected() {
  try {
    const Array<std::string> lines =
        StringUtil::Split(JString::New(std::exchange(recv_, {})), "\n");
    // Registration is sent only from the top screen, and pages only from the period menu or the
    // ranking, so the state tells which format to expect.
    state_ == STATE_TOP ? ReadRegistration(lines) : ReadRanking(lines);
  } catch (const std::exception& error) {
    Log::Info(error);
    Push("出现错误");
  }
}

// "place|count" for each period, then the best that the service knows.
void RankForm::ReadRegistration(const Array<std::string>& lines) {
  // "5|120,40|9000" gives "5" of "120" for the first period and "40" of "9000" for the second, in
  // the order of RANK_MENU.
  const Array<std::string> periods = StringUtil::Split(lines[0], ",");
  Array<std::string> places;
  for (int i = 0; i < RANK_MENU.Length(); ++i) {
    const Array<std::string> numbers = StringUtil::Split(periods[i], "|");
    places.push_back(LT("<0>名/<1>名", numbers[0], numbers[1]));
  }

  RegisteredBest() = JLong::ParseLong(lines[1]);
  myRank_ = places;
  // The service may know a better score: with 900 there and 700 here, the local best becomes 900.
  // The reply brings no name for it, so a fixed text replaces the old one.
  if (RegisteredBest() > LocalBest()) {
    LocalBest() = RegisteredBest();
    BestName() = "[以前的分数]";
  }
  App().SaveSystem();
  ChangeState(STATE_MY_RANK);
}

// This page and the next, then the rows.
void RankForm::ReadRanking(const Array<std::string>& lines) {
  const Array<std::string> pages = StringUtil::Split(lines[0], ",");
  // "2,3" is page 2 with page 3 after it. "2,-1" yields NO_PAGE, which takes away the lower arrow
  // and the down key.
  const int page = JInteger::ParseInt(pages[0]), nextPage = JInteger::ParseInt(pages[1]);
  Array<Row> rows;
  for (const std::string& row : StringUtil::Split(lines[1], ",")) rows.push_back(ParseRow(row));

  rankPage_ = page;
  rankPageNext_ = nextPage;
  rankData_ = rows;
  rankFocus_ = nextRankFocus_;
  ChangeState(STATE_RANK);
}

}  // namespace game
