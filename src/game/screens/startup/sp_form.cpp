/*
 * Runs the support screen: a menu that sends data, shows the error text or fetches data by an
 * inquiry code, and a progress display while a transfer runs. Update first takes a waiting yes/no
 * answer, then either serves the menu or polls transfer_ and, once it has stopped, hands it to the
 * finishing method for its direction. transfer_ has to be set before ChangeState leaves
 * STATE_MAIN, because that starts it; going back to STATE_MAIN drops it. Answers to Ask are acted
 * on in a later Update, so code after Ask cannot count on one.
 */
#include "game/screens/startup/sp_form.h"

#include "engine/system/debug_log.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/status_errors.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/time/calendar.h"
#include "framework/graphics/graphics.h"
#include "framework/io/errors.h"
#include "framework/io/http.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "framework/locale/translate.h"
#include "framework/media/main_panel.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/menus/sub_form.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/support/support_container.h"
#include "game/screens/startup/support/support_transfer.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

constexpr int WINDOW_WIDTH = 220;
constexpr int ROW_HEIGHT = 19;
constexpr int TEXT_CENTER = WINDOW_WIDTH / 2;
constexpr int MAX_CODE_LENGTH = 12;
constexpr const char* RETRY_QUESTION = "出现错误，\n要重新尝试吗？";

// "login,-98" for the last request that failed. Every request has a query, whose dots and slashes
// are none of the script's name.
std::string DescribeFailedRequest() {
  std::string script = Http::GetErrorUrl();
  if (script.empty()) return "";

  // Without a query the search gives npos, and erasing from beyond the end throws, so the position
  // is capped at the size. "api/login.php?v=1.2/3" becomes "api/login.php", then "login.php" and
  // finally "login".
  script.erase(std::min(script.find_first_of("?#"), script.size()));
  // With no slash, npos + 1 wraps to 0 and nothing is erased.
  script.erase(0, script.rfind('/') + 1);
  return fmt::format("{},{}\n", script.substr(0, script.rfind('.')), Http::GetErrorCode());
}

// `error` must not be null, since rethrowing null is undefined; the constructor checks it before
// calling.
std::string MakeReport(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const StatusException& thrown) {
    // Stands before the general handler, which would take the exception too and leave out its
    // status.
    return fmt::format("{}{},{}", DescribeFailedRequest(), Describe(thrown), thrown.GetStatus());
  } catch (const std::exception& thrown) {
    return DescribeFailedRequest() + Describe(thrown);
  }
}

int SizeOfAllRecords() {
  int bytes = 0;
  try {
    const RecordStore store(RS_SYSTEM);
    for (int record = 0; record < store.GetNumRecords(); ++record)
      bytes += store.GetRecordSize(record);
  } catch (const std::exception& error) {
    // An error only ends the count: the bytes summed so far are returned and the menu still opens.
    Log::Info(error);
  }
  return bytes;
}

// 2015.03.07_09.05.00
std::string TimeStamp() {
  const JCalendar now;
  // Months count from 0, so March is 2 and needs the added 1 to print as 03.
  return fmt::format("{}.{:02}.{:02}_{:02}.{:02}.{:02}", now.Get(JCalendar::YEAR),
                     now.Get(JCalendar::MONTH) + 1, now.Get(JCalendar::DAY_OF_MONTH),
                     now.Get(JCalendar::HOUR_OF_DAY), now.Get(JCalendar::MINUTE),
                     now.Get(JCalendar::SECOND));
}

// Every other screen is gone, so leaving this one ends the game, and it ends in the error that led
// here: the exit status says so, and standard error says why. A failed start, or an error in
// play, has told both already.
void TellEndsInError(const std::exception_ptr& error) {
  Main& app = Main::GetInstance();
  if (app.EndedInError() || app.CouldNotStart()) return;

  app.NoteEndedInError(true);
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    engine::WriteDebugLog(
        "vantorra: " +
        WithConsequence(MessageOf(thrown), "the game ends when its Support screen is left"));
  }
}

SystemDataAnswer AskAboutSystemData() {
  switch (Dialog::Show(Dialog::TYPE_YES_NO_CANCEL, "信息", "系统数据也要覆盖吗？")) {
    case Dialog::BUTTON_YES: return SystemDataAnswer::Replace;
    case Dialog::BUTTON_CANCEL: return SystemDataAnswer::Cancel;
    // Every other result means Keep, so Replace takes an explicit yes.
    default: return SystemDataAnswer::Keep;
  }
}

}  // namespace

SpForm::SpForm(const std::exception_ptr& error) : MyFormBase(FORMID_RANK) {
  // Without an error text_ stays empty, and Init then leaves out the row that shows it.
  if (error) text_ = MakeReport(error);
}

bool SpForm::Show(const std::exception_ptr& error, bool bootFailed) {
  const auto screen = MakeShared<SpForm>(error);
  screen->bootFailed_ = bootFailed;
  FormManager::GetInstance().RemoveAllForms();
  if (error) TellEndsInError(error);
  return FormManager::GetInstance().Push(screen);
}

bool SpForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MAIN);
  // Taken once for the screen, so each upload started from it carries the same stamp, retries
  // included.
  date_ = TimeStamp();

  commands_ = {{COMMAND_SEND_ALL, "发送所有的数据", SizeOfAllRecords()}};
  // UpdateMenu goes by a row's id and not its position, so this optional row may push the receive
  // row from 1 to 2.
  if (text_) commands_.push_back({COMMAND_SHOW_ERROR, "显示错误内容", std::nullopt});
  commands_.push_back({COMMAND_RECEIVE, "输入询问码", std::nullopt});
  return true;
}

std::string SpForm::ToString() const {
  return fmt::format("SpForm:{}", state_);
}

int SpForm::GetTouchValue(int type, int index) {
  if (GameView::KindOf(type) == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

// DrawCommand registers each row's area with VALUE_SELECT, and this is where such a value becomes
// the selected row.
void SpForm::SetTouchValue(int type, int value) {
  if (GameView::KindOf(type) != GameView::VALUE_SELECT) {
    return MyFormBase::SetTouchValue(type, value);
  }
  select_ = value;
}

void SpForm::ChangeState(int state) {
  state_ = state;
  // The back label exists only in the menu, the one state in which Update looks for it; a running
  // transfer cannot be left with it.
  SetSoftLabel(SOFT_NONE, state == STATE_MAIN ? SOFT_MODORU : SOFT_NONE);
  if (state == STATE_MAIN) {
    transfer_ = nullptr;
  } else {
    transfer_->Start();
  }
}

bool SpForm::Update() {
  MyFormBase::Update();
  // Comes before the state is examined: a yes restarts a failed transfer and a no returns to the
  // menu, so the old failure is not asked about again.
  TakeAnswer();
  Tick(frame_);

  if (state_ == STATE_MAIN) {
    UpdateMenu();
  } else if (transfer_->IsRunning()) {
    return true;
  } else if (state_ == STATE_SEND) {
    FinishSending();
  } else {
    FinishReceiving();
  }
  return true;
}

void SpForm::Ask(const std::string& question) {
  if (BootForm::CanShowMenus()) {
    Push(question, SubForm::BUTTONSTR_HAI_IIE);
  } else {
    // This dialog blocks, yet its answer is stored rather than acted on, so both kinds of question
    // are resolved in TakeAnswer.
    nativeAnswer_ = Dialog::Show(Dialog::TYPE_YES_NO, "信息", question) == Dialog::BUTTON_YES;
  }
}

// In the menu the question was whether to send; anywhere else, whether to try again.
void SpForm::TakeAnswer() {
  // Both sources are emptied as they are read, so an answer counts once; no value means that
  // nothing has been answered.
  std::optional<bool> yes = std::exchange(nativeAnswer_, std::nullopt);
  if (dialog_) yes = std::exchange(dialog_, nullptr)->result_ == SubForm::ANSWER_YES;
  if (!yes) return;
  if (!*yes) return ChangeState(STATE_MAIN);
  // A retry starts the same transfer object again, with the stamp or inquiry code it was made
  // with.
  if (state_ != STATE_MAIN) return transfer_->Start();

  transfer_ = MakeShared<SupportUpload>(date_);
  ChangeState(STATE_SEND);
}

void SpForm::UpdateMenu() {
  const int rows = commands_.Length();
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding rows - 1 moves up without a negative remainder: with 3 rows, row 0 goes to (0 + 2) %
    // 3 = 2.
    select_ = (select_ + rows - 1) % rows;
  } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % rows;
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    switch (commands_[select_].id) {
      case COMMAND_SEND_ALL: Ask(commands_[select_].label); break;
      // text_ is set whenever this row exists, because Init adds the row on that condition.
      case COMMAND_SHOW_ERROR: canvas_->ImeOnBlock(Deref(text_), 0, 1); break;
      case COMMAND_RECEIVE: AskForInquiryCode(); break;
    }
  } else if (AppData::IsPushSoftLabel(SOFT_MODORU)) {
    Pop();
  }
}

void SpForm::AskForInquiryCode() {
  if (Config::DEBUG &&
      Dialog::Show(Dialog::TYPE_YES_NO, "※デバッグ※", "要下载'save.bin'？") == Dialog::BUTTON_YES) {
    return SetReceiveDataInfo("");
  }

  const auto panel = MakeShared<orvo::MainPanel>(LT("支援专用\n请输入询问码"), recvDataId_,
                                                 MAX_CODE_LENGTH, 0, LT("询问码"));
  panel->endMark_ = false;
  // The captured shared pointer keeps the screen alive as long as the callback exists. A result
  // without a code leaves the menu as it was.
  panel->Show(*canvas_, [this, alive = shared_from_this()](const orvo::MainPanel::Result& code) {
    if (code) SetReceiveDataInfo(*code);
  });
}

void SpForm::SetReceiveDataInfo(const std::string& dataId) {
  // Kept so that the next input panel is given the same code again.
  recvDataId_ = dataId;
  transfer_ = MakeShared<SupportDownload>(dataId);
  ChangeState(STATE_RECV);
}

void SpForm::FinishSending() {
  // The state and transfer_ stay as they are while the question is open, since TakeAnswer needs
  // both for the retry.
  if (!transfer_->Succeeded()) return Ask(RETRY_QUESTION);

  // Cleared only after a successful upload, so a failed one keeps the log for the next try. If
  // saving the cleared log fails, that is merely logged, as the data has already been sent.
  App().sysSave_->strs[SYSSAVES_ERROR].clear();
  try {
    App().SaveSystem();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
  Dialog::Show(Dialog::TYPE_INFO, "结束", "发送完毕。\n非常感谢您的协助。\n请联络用户中心。");
  Pop();
}

void SpForm::FinishReceiving() {
  if (!transfer_->Succeeded()) {
    // Asking again would not bring a nonexistent file into being, so that case goes back to the
    // menu; other failures offer a retry.
    if (transfer_->ErrorCode() != SupportTransfer::ERROR_NO_SUCH_FILE) return Ask(RETRY_QUESTION);
    return ReportFailure("不存在该数据。");
  }

  DownloadOutcome outcome;
  try {
    outcome =
        ApplyDownload(DynamicCast<SupportDownload>(transfer_)->Received(), AskAboutSystemData);
  } catch (const std::exception& error) {
    Log::Info(error);
    return ReportFailure("读取失败。");
  }

  switch (outcome) {
    case DownloadOutcome::NothingReceived: return ReportFailure("没有找到文件。");
    case DownloadOutcome::Cancelled: return ChangeState(STATE_MAIN);
    case DownloadOutcome::Applied:
      Dialog::Show(Dialog::TYPE_INFO, "结束", "接收完毕。");
      Pop();
      return;
    case DownloadOutcome::SystemReplaced:
      Dialog::Show(Dialog::TYPE_INFO, "结束", "接收完毕。\n结束游戏");
      // Replaced system data ends the game, so all forms go, not just this one.
      formMan_->RemoveAllForms();
      return;
  }
}

void SpForm::ReportFailure(const std::string& text) {
  Dialog::Show(Dialog::TYPE_INFO, "失败", text);
  ChangeState(STATE_MAIN);
}

void SpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (!Active()) return;

  OriginScope restore(g, 0, 0);
  // The frame moves the origin to the window, and the coordinates that follow are relative to it;
  // `restore` undoes the move on each way out.
  const Edges box = DrawFrame(g);
  if (state_ != STATE_MAIN) return DrawProgress(g, box);

  for (int row = 0; row < commands_.Length(); ++row) DrawCommand(g, box, row);
  g.SetColor(60, 100, 200);
  g.DrawString("请选择要发送的内容", TEXT_CENTER, GetBoxFooterY(box.bottom), ANCHOR_CENTER);
}

// Returns the inner box. Without the window's pictures a plain sheet has to do.
MyFormBase::Edges SpForm::DrawFrame(Graphics& g) {
  // The 48 is 21 above the box, 21 below it and 6 before the first row. Three rows give 48 + 57 =
  // 105, with the box from 21 to 84.
  const int height = 48 + ROW_HEIGHT * commands_.Length();
  try {
    return DrawWindow(g, WINDOW_WIDTH, height, "发送询问数据", 6, 6, 21, WNDFLAG_BOX).box;
  } catch (const std::exception&) {
    g.SetOrigin(view_->GetColumnX() + 10, (view_->GetGameHeight() - height) / 2);
    g.SetColor(Graphics::WHITE);
    g.FillRect(0, 15, WINDOW_WIDTH, height - 15);
    // The same insets as those given to DrawWindow, so rows and progress text keep their places on
    // the plain sheet.
    return {.top = 21, .right = WINDOW_WIDTH - 6, .bottom = height - 21, .left = 6};
  }
}

void SpForm::DrawCommand(Graphics& g, const Edges& box, int row) {
  const Command& command = commands_[row];
  // With the box's top at 21, row 1 has its text at 46, its bar from 44 to 60 and its separator at
  // 61, clear of the next bar at 63.
  const int y = box.top + 6 + ROW_HEIGHT * row;
  const Rect bar{box.left + 4, y - 2, box.right - box.left - 8, 16};

  g.SetColor(200, 200, 255);
  if (row == select_) g.FillRect(bar.x, bar.y, bar.width, bar.height);
  GameView::AddTouch(g, GameView::ID_DLGSEL, bar.x, bar.y, bar.width, bar.height,
                     GameView::VALUE_SELECT | row, TouchOption::Create().Margin(0, 0, 10, 10));

  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(command.label, box.left + 10, y);
  if (command.bytes) {
    // Rounds up to whole kilobytes: 1 byte shows as 1k and 2049 bytes as 3k.
    g.DrawString(fmt::format("{}k", (*command.bytes + 1023) / 1024), box.right - 10, y,
                 ANCHOR_RIGHT);
  }

  // The pointer needs the common resources, which may be absent here. Its animation advances once
  // per drawing, as just one row is selected.
  if (row == select_ && App().resCom_) {
    App().resCom_->DrawSeb(g, box.left + 2, y + 7, RESCOM_SEB_FINGER_R);
    App().resCom_->seb[RESCOM_SEB_FINGER_R]->Frame();
  }
  g.SetColor(206, 187, 153);
  if (row + 1 < commands_.Length()) g.DrawLine(box.left + 2, y + 15, box.right - 3, y + 15);
}

void SpForm::DrawProgress(Graphics& g, const Edges& box) const {
  const std::string label = LT(state_ == STATE_SEND ? "存档发送中" : "数据接收中");
  const float halfWidth = g.GetFont().StringWidthF(label) / 2;
  // Cycles over 16 frames: none for frames 0 to 4, one for 5 to 8, two for 9 to 12 and three for
  // 13 to 15.
  const int dots = std::max(frame_ % 16 - 1, 0) / 4;
  const int y = box.top + (box.bottom - box.top - 28) / 2;

  g.SetColor(COLOR_FONT_BLACK);
  // The label alone is centred on 105 and the dots grow to its right, so neither it nor the
  // percentage shifts as they change.
  g.DrawString(label + std::string(dots, '.'), 105 - halfWidth, y);
  g.DrawString(fmt::format("{}%", transfer_->Percent()), 105 + halfWidth + 19, y);
  g.DrawString("请不要按下电源键。", TEXT_CENTER, y + 16, ANCHOR_CENTER);
}

}  // namespace game
