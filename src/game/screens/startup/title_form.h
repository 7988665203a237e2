#pragma once

#include <atomic>
#include <exception>
#include <string>

#include "game/ui/my_form_base.h"

namespace orvo {
class Offscreen;
}

namespace game {

struct SaveSlot;

// The title picture, its menu and the save slots. A worker loads the chosen game or builds a new
// one. The one object lives for the whole run; every return to the title initialises it again.
class TitleForm : public MyFormBase {
 public:
  enum State { STATE_MENU = 0, STATE_SAVESLOT = 1, STATE_THREAD = 2 };
  enum ThreadMode { THREAD_MODE_NONE = -1, THREAD_MODE_NEW_GAME = 0, THREAD_MODE_CONTINUE = 1 };
  enum Menu { MENU_START = 0, MENU_RANKING = 1 };
  enum Card { CARD_AUTO = 0, CARD_MANUAL = 1 };
  enum MarkedButton { BUTTON_NONE = 0, BUTTON_RESTART = 2, BUTTON_DELETE = 3 };

  TitleForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  std::string ToString() const override;

  void ChangeState(int state, int threadMode = THREAD_MODE_NONE);
  // Asks for the new resort's name; `take` carries over what the last game left.
  void NewGame(bool take);
  bool IsEnableSaveData() const;
  // Loads the selected slot on the calling thread.
  void ContinueGame();
  bool IsIntroOver() const { return introOver_; }

  int state_ = STATE_MENU;
  int selMenu_ = MENU_START;
  int selectSave_ = 0;  // the slot shown, 0 or 1
  int selectSaveType_ = CARD_MANUAL;
  int page_ = BUTTON_NONE;
  int saveSlotFocus_ = 0;
  // The worker's progress.
  std::atomic<int> loadCount_ = 0;
  std::atomic<int> loadMax_ = 0;

 private:
  static constexpr int FADE_MAX_FRAME = 80;

  SaveSlot SelectedSlot() const;
  Ptr<int> TouchField(int type);
  void ApplyVolumes();
  void ResetOrientation();

  bool UpdateIntro();
  bool TrackPoundKey();
  void UpdateWorker();
  void UpdateMenu(bool poundTapped);
  void MarkNextButton();
  bool TakeMenuAnswer();
  void Ask(const Shared<SubForm>& question, int topic);
  std::optional<int> TakeYes();
  void UpdateSaveSlots();
  bool TakeSlotAnswer();
  void OnSlotSelected();
  // Whether either save of the slot shown holds a game, which a new game there would replace.
  bool HoldsAGame() const;
  void AskToOverwrite();
  bool TakeCarryOverAnswer();
  void BeginNewGame();
  void MoveSlotCursor();
  void ResetDownloads();

  void StartWorker(int threadMode);
  void Run(SaveSlot slot, const Shared<SubForm>& choices);
  void EnterGame();
  void DropHalfBuiltGame();
  void ReportLoadFailure(const std::exception_ptr& error);

  // title_drawing.cpp
  bool DynamicRender(Graphics& g);
  void DrawLayout(Graphics& g);
  void DrawLoading(Graphics& g);
  void DrawMenu(Graphics& g);
  void DrawSaveSlot(Graphics& g);
  void DrawCard(Graphics& g, Card card, int y);
  void DrawSlotButton(Graphics& g, MarkedButton button, const char* caption, int centerX);
  void DrawFade(Graphics& g) const;

  bool introOver_ = false;
  int fadeFrame_ = 0;
  bool alphaOff_ = false;  // no blended rectangles, so no fade
  int layoutFrame_ = 0;
  int frame_ = 0;
  int poundPressCount_ = 0;
  bool star_ = false;  // earned by holding '#'
  int question_ = 0;   // what dialog_ asks about
  Shared<SubForm> newGameDialog_;
  Shared<SubForm> takeDataDialog_;
  Shared<Offscreen> offscreen_;

  int threadMode_ = THREAD_MODE_NONE;
  std::atomic<bool> working_ = false;   // cleared by the worker as its last act
  std::exception_ptr threadException_;  // null after a good run
  int loadOrvoSeb_ = 0;
  int loadOrvoFrame_ = 0;
};

}  // namespace game
