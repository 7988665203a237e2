// The grid of what can be built, on four tabs. A choice puts the map into the matching mode.
#pragma once

#include "game/menus/sub_form.h"

namespace game {

class LiftModel;

// Entries of the first tab that are not models.
enum BuildTool { TOOL_DEVELOP = -3, TOOL_REPLACE = -2, TOOL_DESTRUCT = -1 };

struct BuildTab {
  // By ChipModel::BuildTab.
  static constexpr FixedArray<const char*, 4> TAB_LIST{"基本", "设施", "环境", "滑雪场"};
  static constexpr int ROW_PITCH = 64;

  explicit BuildTab(int tab);

  static int ShowMax();
  static int Columns();
  // An upright view with room for only two rows.
  static bool IsViewShort();

  bool IsNew() const;
  const char* GetName() const { return TAB_LIST[tab_]; }

  int tab_;
  ItemList content_;  // facility models, lift models and tools
};

struct BuildMenuState {
  Array<BuildTab> tabs;
  int listedTab = 0;  // the one that the scroll list holds; a touch may have changed tab_ since
  bool upright = true;
};

bool CanBuildLift(const LiftModel& model);
void DrawBuild2(SubForm& menu, Graphics& g);

}  // namespace game
