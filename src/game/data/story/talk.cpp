/*
 * Turns a speech row into pages that a text box shows one after another. DataLoad joins the pages
 * with tabs, and GetTalkObj settles the speaker and builds an Obj, which fills in the argument,
 * splits the text at the tabs and lays out the first page. NextPage then advances textIdx_, which
 * BoxFrame reads as well, so text and box change together.
 */
#include "game/data/story/talk.h"

#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/data/story/event_char.h"
#include "game/data/story/hisyo.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/body.h"
#include "game/ids/people/clerk.h"
#include "game/menus/sub_form.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr Size TEXT_BOX{184, 66};
constexpr int TYPING_SPEED = 3000;
constexpr int LINE_SPACE = 6;
constexpr int TEXT_COLOR = OpaqueColor(7, 7, 7);

}  // namespace

void Talk::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  row.GetByte();  // a column that nothing uses
  charIndex_ = row.GetIntArray();
  txt_ = StringUtil::Join(row.GetStringArray(), "\t");
  emphasis_ = row.GetByteArray();
}

// The fallback passed here is a default Speaker, so a row without a speaker of its own gives
// TALK_DEFAULT.
int Talk::GetTalkType() const {
  return GetSpeaker({}).type;
}

// A row with {1, 5} gives customer 5, and one with just {0} gives the operator with index 0.
Talk::Speaker Talk::GetSpeaker(Speaker fallback) const {
  if (charIndex_.empty() || charIndex_[0] == TYPE_EMPTY) return fallback;
  return {charIndex_[0], charIndex_.HasIndex(1) ? charIndex_[1] : 0};
}

Shared<Talk::Obj> Talk::GetTalkObj(int charType, int talkCharIndex, const std::string& arg,
                                   int wait) const {
  return MakeShared<Obj>(txt_, arg, GetSpeaker({charType, talkCharIndex}), emphasis_, wait);
}

// The text is filled from arg_, not from the moved parameter, so arg_ must stay declared before
// textAry_ in the class.
Talk::Obj::Obj(const std::string& text, std::string arg, Speaker speaker, Array<int8_t> emphasis,
               int wait)
    : arg_(std::move(arg)),
      talkType_(speaker.type),
      talkCharIndex_(speaker.index),
      emphasis_(std::move(emphasis)),
      textAry_(StringUtil::Split(AppData::Replace(text, arg_), "\t", SPLIT_SKIP_EMPTY)),
      wait_(wait) {
  // Splitting skips empty pages and may leave none; one blank page keeps textAry_[0] valid.
  if (textAry_.empty()) textAry_.emplace_back();
  textLay_ = SubForm::CreateTextLayout(TEXT_BOX.width, TEXT_BOX.height, TYPING_SPEED, TEXT_COLOR,
                                       LINE_SPACE, textAry_[0]);
}

// Emphasis {1, 0} gives frame 0 on the first page and 1 on the second; pages past the end of the
// array get 0.
int Talk::Obj::BoxFrame() const {
  return emphasis_.HasIndex(textIdx_) && emphasis_[textIdx_] == 0 ? 1 : 0;
}

bool Talk::Obj::NextPage() {
  if (!textAry_.HasIndex(textIdx_ + 1)) return false;

  textLay_->SetText(textAry_[++textIdx_]);
  return true;
}

// For customers, event characters and clerks the index must be a valid position in the matching
// list. An unlisted type draws nothing and returns an empty name.
std::string Talk::Obj::DrawChar(Graphics& g, int x, int y) const {
  const AppData& app = App();
  switch (talkType_) {
    case TYPE_OPERATOR:
      Hisyo::DrawTalk(g, x, y, talkCharIndex_, true, false);
      return LT(operatorName);
    case TYPE_CUSTOMER: {
      const Customer& guest = *app.customerList_[talkCharIndex_];
      guest.DrawBody(g, x, y, RESBODY_SEB_TALK, app.resBody_->seb[RESBODY_SEB_TALK]->GetCurFrame());
      return guest.name_;
    }
    case TYPE_EVENT_CHAR: {
      const EventChar& character = *app.eventCharList_[talkCharIndex_];
      character.Draw(g, x, y, true);
      return character.name_;
    }
    case TYPE_CLERK: {
      const ClerkModel& clerk = *app.clerkList_[talkCharIndex_];
      clerk.Draw(g, x, y, RESCLERK_SEB_IDLE_U, -1);
      return clerk.name_;
    }
    case TYPE_MUBBO: app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_MUBBO); return LT(mubboName);
    default: return "";
  }
}

}  // namespace game
