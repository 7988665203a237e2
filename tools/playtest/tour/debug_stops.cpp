/*
 * Pictures the debug menu and then a choice of its viewers, each opened from a fresh menu so that
 * no stop depends on where the one before left the focus.
 */
#include "game/debug/debug_form.h"
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

// The viewers that show pictures, and one of the plain lists.
constexpr std::pair<const char*, const char*> VIEWERS[] = {
    {"ski_wear", "客確認1(ウェア)"},
    {"clothes", "客確認3(私服)"},
    {"lighting", "照明"},
    {"nodes", "步行节点"},
    {"bounds", "マップチップ境界"},
    {"piste_markers", "滑雪场设施情报"},
    {"box_icons", "ボックス表示テスト"},
    {"sponsors", "赞助商"},
};

}  // namespace

using namespace game;

void TourDebug(Tour& tour) {
  tour.Show("menu", [] { return MakeShared<DebugForm>(); });

  for (const auto& [name, label] : VIEWERS) {
    tour.Stop(name, [&tour, row = label] {
      const auto form = MakeShared<DebugForm>();
      tour.driver.Open(form);
      // Sought by label, so rows may move, but a label changed in the menu must change in VIEWERS
      // too.
      form->menu_.focus_ = form->FindRow(row);
      tour.driver.Press(Keys::KEYID_SELECT);
      tour.driver.Press(Keys::KEYID_RIGHT);
    });
  }
}

}  // namespace playtest
