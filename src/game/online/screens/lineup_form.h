#pragma once

#include "framework/media/text_layout.h"
#include "framework/platform/service/lineup.h"
#include "game/online/screens/online_form.h"

namespace game {

// Recommends another of the maker's games: its banner, and an explanation revealed in steps.
class LineupForm : public OnlineForm {
 public:
  LineupForm() : OnlineForm(FORMID_LINEUP) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  std::string ToString() const override { return "LineupForm:0"; }

 private:
  int ReturnCommand() const { return linups_.Length(); }
  TextLayout& LayOutExplanation(const LineupData& entry);
  void DrawEntry(Graphics& g, Point corner, const LineupData& entry);
  void DrawReturnPanel(Graphics& g, Point corner);

  Shared<ResourceManager> resLineupLayout_;
  Array<Shared<LineupData>> linups_;  // only the first is shown
  int select_ = 0;                    // an entry, or the return command after them
  int frame_ = 0;
  std::optional<TextLayout> lay_;
  Array<int> clip_;    // the heights to which the explanation is uncovered, step by step
  bool push_ = false;  // the reveal is over and input is accepted
};

}  // namespace game
