// A message with buttons, and the window of a manual save, which looks the same.
#include "engine/system/preferences.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/io/errors.h"
#include "framework/locale/translate.h"
#include "framework/media/text_layout.h"
#include "game/menus/dialogs/dialog_kinds.h"
#include "game/menus/dialogs/save_failure.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

// The box below is given in coordinates relative to this window, and DrawButtons centres the
// buttons on half its width, so the numbers have to be changed together.
constexpr Size WINDOW{210, 122};
constexpr Rect MESSAGE_BOX{13, 28, 184, 70};
constexpr int BUTTON_Y = 100;

// ProSave moves on by one state per update. The announcing state spends an update without writing,
// which gives the window a chance to appear with its text before Save holds everything up.
enum SaveState { SAVE_ANNOUNCING, SAVE_WRITING, SAVE_FINISHED };

// Captions arrive as one string cut at tabs, so "A\tB" gives two buttons. An empty string gives
// the single caption 了解, which DrawDialog then treats as a window that a tap anywhere can close.
void InitDialog(SubForm& dialog, const std::string& text, const std::string& buttons) {
  dialog.text_ = text;
  dialog.selectButtons_ = StringUtil::Split(buttons.empty() ? "了解" : buttons, "\t");
}

// An update takes one branch: moving the selection comes first, so a confirm in the same update is
// not looked at. While the story is being skipped the current selection is confirmed without a
// key.
bool ProDialog(SubForm& dialog) {
  dialog.formMan_->DrawAllForms();

  if (KeyRepeats(Keys::KEY_LEFT | Keys::KEY_RIGHT)) {
    dialog.select_ = StepLeftRight(dialog.select_, dialog.selectButtons_.Length());
  } else if (SelectPressed() || IsSkippingStory()) {
    // The answer is the index of the button. The dialog is read again after this pop, so it has to
    // stay alive until the update ends.
    dialog.Pop(dialog.select_);
    if (dialog.type_ == SubForm::TYPE_NO_MYMENU && dialog.result_ == SubForm::ANSWER_YES)
      Canvas::OpenBrowser(Config::URL_SITE);
  } else if (BackPressed()) {
    // Backing out hands over no index, unlike a confirm.
    dialog.Pop();
  }
  return true;
}

void DrawMessage(SubForm& dialog, Graphics& g) {
  dialog.DrawWindow(g, WINDOW.width, WINDOW.height, 0, SubForm::WINDOW_OFFSET_Y, "信息");
  const auto [x, y, w, h] =
      AppData::DrawBox(g, MESSAGE_BOX.x, MESSAGE_BOX.y, MESSAGE_BOX.width, MESSAGE_BOX.height);

  // A text brings its own breaks either as a newline or as a br tag, and both count here. Such a
  // text is laid out with 8 where an unbroken one gets 6.
  const bool hasBreaks = dialog.text_.find('\n') != std::string::npos ||
                         dialog.text_.find("<br>") != std::string::npos;
  TextLayout::Draw(g, dialog.text_, x, y, w, h, OpaqueColor(6, 6, 6), hasBreaks ? 8 : 6,
                   ANCHOR_MIDPOINT);
}

// Between the centres of neighbouring buttons.
int ButtonStep(int count, int captionWidth) {
  constexpr int USUAL_STEP = 84;

  // Two captions 60 wide give 62, which is raised to the usual 84. At 90 wide the 92 exceeds 84
  // and is stretched to 138. Three or more buttons stay at the snug step, or the row would grow
  // too wide.
  const int snug = captionWidth + 2;
  if (count >= 3) return snug;
  return snug <= USUAL_STEP ? USUAL_STEP : snug * 15 / 10;
}

void DrawButtons(SubForm& dialog, Graphics& g) {
  const Array<std::string>& captions = dialog.selectButtons_;
  const int count = captions.Length();
  // Every button takes the width of the widest caption, so the row is even and one step fits all
  // of them.
  int width = 0;
  for (const std::string& caption : captions) width = std::max(width, g.StringWidth(caption));

  const int step = ButtonStep(count, width);
  for (int i = 0; i < count; i++) {
    // Centres the row on the window: two buttons with a step of 84 lie at 63 and 147, three with a
    // step of 62 at 43, 105 and 167.
    const int x = WINDOW.width / 2 + i * step - (count - 1) * step / 2;
    // The index travels in the touch value beside VALUE_SELECT. A lone button gets an empty
    // command, because DrawDialog makes the whole screen its target.
    const TouchCommand touch =
        count > 1 ? SubForm::Drug(GameView::VALUE_SELECT | i, 1, 0) : TouchCommand{};
    dialog.DrawSelectBox(g, captions[i], x, BUTTON_Y, width + 22, ANCHOR_CENTER, true,
                         i == dialog.select_, touch);
  }
}

void DrawDialog(SubForm& dialog, Graphics& g) {
  DrawMessage(dialog, g);
  // A save window shows its button only once the writing is over. The state is read for that type
  // alone, since other dialogs keep no SaveState.
  if (dialog.type_ != SubForm::TYPE_SAVE || dialog.State<SaveState>() == SAVE_FINISHED)
    DrawButtons(dialog, g);
  // A save window has one caption from the start, so this applies in all its states, but ProSave
  // looks at keys only in the last one.
  if (dialog.selectButtons_.Length() == 1) AddTapAnywhere();
}

void InitSave(SubForm& window) {
  InitDialog(window, "游戏保存中", "");
}

// Gives the message that tells how it went.
std::string Save(bool withCarryOver) {
  // Both writes share one try. If SaveGame throws, the carry-over is not attempted; if
  // SaveNextGame throws, the failure message is returned although SaveGame has already come back.
  AppData& app = App();
  try {
    AppData::Gc();
    app.SaveGame(false);
    if (withCarryOver) {
      AppData::Gc();
      app.SaveNextGame();
    }
    return "游戏保存完成";
  } catch (const std::exception& error) {
    // The log gets the whole error, the player only saveErrLine_ and the reason, which may be
    // empty.
    Log::Info(error);
    return LT("保存失败【<0>】<1>", app.saveErrLine_, SaveFailureReason(error));
  }
}

bool ProSave(SubForm& window) {
  SaveState& state = window.State<SaveState>();
  switch (state) {
    case SAVE_ANNOUNCING: state = SAVE_WRITING; break;
    case SAVE_WRITING:
      // DrawMessage reads text_ anew on each draw, so replacing it is enough to show the outcome.
      window.text_ = Save(window.mode_ == SubForm::SAVE_MODE_CARRY_OVER);
      state = SAVE_FINISHED;
      break;
    case SAVE_FINISHED:
      if (BackPressed(Keys::KEY_SELECT)) window.Pop();
      break;
  }
  return true;
}

}  // namespace

// The tests run from the particular to the general, and the first match wins. IOException has to
// stay last, or it would take over any error derived from it that has words of its own.
std::string SaveFailureReason(const std::exception& error) {
  // The game's own files are read, never written: one that cannot be read is none of the saves'.
  if (dynamic_cast<const DamagedDataException*>(&error)) return "";
  if (dynamic_cast<const DiskFullException*>(&error)) return LT("磁盘已满。");
  // An unusable store with a problem other than damage is not settled here and goes on to the
  // later tests.
  const auto* unusable = dynamic_cast<const engine::UnusableStoreException*>(&error);
  if (unusable && unusable->GetProblem() == engine::UnusableStoreException::Problem::Damaged) {
    return LT("存档文件已损坏。");
  }
  if (dynamic_cast<const FileGoneException*>(&error)) return LT("存档文件已被删除或移走。");
  if (dynamic_cast<const NotPermitException*>(&error) ||
      dynamic_cast<const engine::UnauthorizedAccessException*>(&error)) {
    return LT("无法写入存档文件夹。");
  }
  return dynamic_cast<const IOException*>(&error) ? LT("无法写入存档文件。") : "";
}

// There is no init step, because MakeDialog has filled in the text, captions and selection before
// the window runs.
SubForm::Process MessageDialog() {
  return {.update_ = ProDialog, .draw_ = DrawDialog};
}

// Shares DrawDialog with the message dialog; type_ tells the two apart there.
SubForm::Process SaveWindow() {
  return {InitSave, ProSave, DrawDialog};
}

// The default selection is stored as given, so it must be an index into the captions after the
// split.
Shared<SubForm> SubForm::MakeDialog(const std::string& text, const std::string& buttons,
                                    int defaultSelect) {
  auto dialog = MakeShared<SubForm>(TYPE_DIALOG);
  InitDialog(*dialog, text, buttons);
  dialog->select_ = defaultSelect;
  return dialog;
}

// An ordinary yes/no dialog under another type, by which ProDialog knows to open the browser on a
// yes.
Shared<SubForm> SubForm::MakeNoMymenu(const std::string& text) {
  Shared<SubForm> dialog = MakeDialog(text, BUTTONSTR_HAI_IIE);
  dialog->type_ = TYPE_NO_MYMENU;
  return dialog;
}

}  // namespace game
