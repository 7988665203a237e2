#pragma once

#include "game/data/base_data.h"

namespace orvo {
class TextLayout;
}

namespace game {

// The pages of one speech.
class Talk : public BaseData {
 public:
  enum SpeakerType {
    TALK_DEFAULT = -99,  // the caller names no speaker
    TYPE_EMPTY = -1,     // the row names no speaker
    TYPE_OPERATOR = 0,   // the secretary; the index is her expression
    TYPE_CUSTOMER = 1,
    TYPE_EVENT_CHAR = 2,
    TYPE_CLERK = 3,
    TYPE_MUBBO = 4,  // the mascot
  };

  static constexpr const char* operatorName = "冬川明美";
  static constexpr const char* mubboName = "森野MUBBO";

  struct Speaker {
    int type = TALK_DEFAULT;
    int index = 0;
  };

  // A speech while it is being shown.
  class Obj {
   public:
    Obj(const std::string& text, std::string arg, Speaker speaker, Array<int8_t> emphasis,
        int wait);

    // The frame of the text box for the current page.
    int BoxFrame() const;
    // Lays out the next page; false when there is none.
    bool NextPage();
    // Draws the speaker and returns the name to show.
    std::string DrawChar(Graphics& g, int x, int y) const;

    std::string arg_;
    int talkType_;
    int talkCharIndex_;
    Array<int8_t> emphasis_;
    Array<std::string> textAry_;  // the pages, with their placeholders filled
    int textIdx_ = 0;
    int wait_;  // steps to pause after the last page
    Shared<TextLayout> textLay_;
  };

  void DataLoad(StringArrayStream& row) override;

  int GetTalkType() const;
  // The row's own speaker if it has one, else the caller's.
  Speaker GetSpeaker(Speaker fallback) const;
  Shared<Obj> GetTalkObj(int charType, int talkCharIndex, const std::string& arg, int wait) const;

  Array<int> charIndex_;    // {speaker type[, index]}
  std::string txt_;         // pages joined by tabs
  Array<int8_t> emphasis_;  // 0 marks a page that is shouted
};

}  // namespace game
