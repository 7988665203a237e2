#pragma once

#include "game/data/base_data.h"

namespace game {

// A look of the secretary. The player's choice is kept in the system save.
class Hisyo : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;

  static Hisyo& GetHisyo();
  static bool SearchNewMark();
  static bool IsChangeOk();

  int GetTalk() const;
  int GetTips() const;
  int GetJump() const;
  Shared<Image> GetTipsImg() const;
  Shared<Image> GetJumpImg() const;
  Shared<Image> GetIdeaImg() const;
  Shared<Image> GetPen6Img() const;
  Shared<Image> GetJoyImg() const;

  // index picks an expression; 0 or less is the jumping figure, which stop holds still.
  static void DrawTalk(Graphics& g, float x, float y, int index, bool left, bool stop,
                       Ptr<const Hisyo> hisyo = nullptr, float scale = 1);
  static void DrawJump(Graphics& g, float x, float y);
  static void DrawHead(Graphics& g, float x, float y);
  static void DrawTipsSecretary(Graphics& g, float x, float y);

  std::string name_;
  // Pictures of the secretary archive.
  int talkSummer_ = 0;
  int talkWinter_ = 0;
  int tipsSummer_ = 0;
  int tipsWinter_ = 0;
  int jumpSummer_ = 0;
  int jumpWinter_ = 0;
  int eventIdea_ = 0;
  int eventPen6_ = 0;
  int eventJoy_ = 0;
};

}  // namespace game
