// Somebody speaks, page by page: one speech, or a run of them with pauses between.
#include <algorithm>

#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/story/story_kinds.h"
#include "game/screens/startup/my_config.h"

namespace game {
namespace {

enum TalkStep { STEP_SPEAKING, STEP_PAUSING };

// Once read, a talk stays on top for a moment before it closes: the presses and clicks with which
// a hand reads on land there, and not on what the talk leaves in view. A single talk stays in sight
// meanwhile, so that nothing unseen takes them; a run of speeches ends with its usual pause.
constexpr int CLOSING_PAUSE = 5;

struct Conversation {
  int current = 0;  // indexes talkList_
  int pause = 0;
};

// The first press shows the rest of a page and the second turns it. True after the last page.
bool ReadOn(Talk::Obj& speech) {
  speech.textLay_->Frame();
  if (!SelectPressed() && !IsSkippingStory()) return false;

  if (speech.textLay_->IsEnd()) return !speech.NextPage();
  speech.textLay_->Flush();
  return false;
}

void DrawSpeech(Graphics& g, const Talk::Obj& speech) {
  AppData& app = App();
  app.DrawWindow(g, 224, 137, 0, SubForm::WINDOW_OFFSET_Y, "对话窗口", true);
  app.resWindow_->DrawSeb(g, 7, 22, RESWINDOW_SEB_TALK_BOX, speech.BoxFrame());
  speech.textLay_->Draw(g, 19, 31);

  const std::string name = speech.DrawChar(g, 200, 130);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(name, 112, 115, ANCHOR_CENTER);
  g.SetColor(Graphics::WHITE);
  g.FillRect(1, 132, 222, 1);

  if (speech.textLay_->IsEnd()) {
    app.resCom_->seb[RESCOM_SEB_PUSH_BLINK]->Frame();
    app.resCom_->DrawSeb(g, 216, 126, RESCOM_SEB_PUSH_BLINK);
  }
  AddTapAnywhere();
}

bool ProTalk(SubForm& window) {
  if (Config::DEBUG && MyConfig::noTalk_) return window.Pop();

  Conversation& talk = window.State<Conversation>();
  if (window.processStep_ == STEP_SPEAKING) {
    if (ReadOn(*window.talkList_[0])) {
      talk.pause = CLOSING_PAUSE;
      window.processStep_ = STEP_PAUSING;
    }
    return true;
  }
  return talk.pause-- > 0 ? true : window.Pop();
}

void DrawTalk(SubForm& window, Graphics& g) {
  DrawSpeech(g, *window.talkList_[0]);
}

bool ProNewTalk(SubForm& window) {
  Conversation& talk = window.State<Conversation>();

  if (window.processStep_ == STEP_SPEAKING) {
    Talk::Obj& speech = *window.talkList_[talk.current];
    if (!ReadOn(speech)) return true;

    const bool last = !window.talkList_.HasIndex(talk.current + 1);
    talk = {talk.current + 1, last ? std::max(speech.wait_, CLOSING_PAUSE) : speech.wait_};
    window.processStep_ = STEP_PAUSING;
    return false;
  }

  if (talk.pause-- > 0) return true;
  if (!window.talkList_.HasIndex(talk.current)) return window.Pop();
  window.processStep_ = STEP_SPEAKING;
  return false;
}

void DrawNewTalk(SubForm& window, Graphics& g) {
  if (window.processStep_ == STEP_SPEAKING)
    DrawSpeech(g, *window.talkList_[window.State<Conversation>().current]);
}

}  // namespace

SubForm::Process TalkWindow() {
  return {.update_ = ProTalk, .draw_ = DrawTalk};
}

SubForm::Process NewTalkWindow() {
  return {.update_ = ProNewTalk, .draw_ = DrawNewTalk};
}

Shared<SubForm> SubForm::MakeTalkForm(int msgID, int charType, int talkCharIndex,
                                      const std::string& rep) {
  const Talk& talk = *App().talkList_[msgID];
  const Talk::Speaker speaker = talk.GetSpeaker({charType, talkCharIndex});
  return MakeTalkForm(talk.txt_, rep, speaker.type, speaker.index, talk.emphasis_);
}

Shared<SubForm> SubForm::MakeTalkForm(const std::string& text, const std::string& rep, int talkType,
                                      int talkChar, Array<int8_t> emphasis) {
  auto window = MakeShared<SubForm>(TYPE_TALK);
  window->talkList_ = {
      MakeShared<Talk::Obj>(text, rep, Talk::Speaker{talkType, talkChar}, std::move(emphasis), 0)};
  window->humanCharaIndex_ = talkChar;
  return window;
}

Shared<SubForm> SubForm::CreateNewTalk(Array<Shared<Talk::Obj>> list) {
  auto window = MakeShared<SubForm>(TYPE_NEW_TALK);
  window->talkList_ = std::move(list);
  return window;
}

Shared<TextLayout> SubForm::CreateTextLayout(int width, int height, int speed, int color,
                                             int lineSpace, const std::string& text, int anchor) {
  auto layout = MakeShared<TextLayout>();
  layout->SetSize(width, height);
  layout->SetSpeed(speed);
  layout->SetColor(color);
  layout->SetLineSpace(lineSpace);
  if (anchor != 0) layout->SetAnchor(anchor);
  layout->SetText(text);
  return layout;
}

}  // namespace game
