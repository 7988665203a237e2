#include "playtest/tour/tour.h"

#include "engine/core/files.h"
#include "framework/base/text/string_ex.h"
#include "game/core/game_constants.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"

namespace playtest {

using namespace game;

Tour::Tour(support::GameDriver& gameDriver, std::string folder, std::string only)
    : driver(gameDriver), folder_(std::move(folder)), only_(std::move(only)) {}

Report Tour::Run() {
  engine::files::CreateFolder(folder_);
  for (const Area& area : Areas()) {
    area_ = area.name;
    needsNewGame_ = true;
    area.visit(*this);
  }

  // A tour that came to no stop has shown nothing, and must not pass for one that did. One whose
  // stops all failed has already said why.
  if (visits_ == 0) report_.Error(fmt::format("no stop's name holds \"{}\"", only_));
  for (const std::string& text : driver.Untranslated())
    fmt::print(stderr, "untranslated: {:?}\n", text);
  report_.Add("screens", screens_);
  report_.Add("menu_kinds", Count(menuKinds_));
  report_.Add("untranslated", Count(driver.Untranslated()));
  return report_;
}

void Tour::Stop(const std::string& name, const std::function<void()>& visit) {
  Visit(
      name, [this] { ReturnToMap(); }, visit);
}

void Tour::Show(const std::string& name, const std::function<Shared<FormBase>()>& make) {
  Stop(name, [&] { driver.Open(make(), FRAMES_TO_APPEAR); });
}

void Tour::TitleStop(const std::string& name, const std::function<void()>& visit) {
  const auto prepare = [this] {
    needsNewGame_ = true;
    driver.GoToTitle();
    // The version shows until the title is first left, as on a fresh start.
    GamePad::versionVisible_ = true;
  };
  Visit(name, prepare, visit);
}

void Tour::Visit(const std::string& name, const std::function<void()>& prepare,
                 const std::function<void()>& visit) {
  stop_ = area_ + "_" + name;
  if (!Contains(stop_, only_)) return;
  ++visits_;

  try {
    prepare();
    visit();
    Picture("");
  } catch (const std::exception& error) {
    report_.Error(stop_ + ": " + MessageOf(error));
    needsNewGame_ = true;
  }
}

// Windows are dropped rather than answered, so that the next stop finds the game as it was.
void Tour::ReturnToMap() {
  FormManager& forms = FormManager::GetInstance();
  if (std::exchange(needsNewGame_, false) || forms.GetForm(0)->GetId() != FORMID_GAME) {
    driver.Reset();
    return driver.StartNewGame();
  }

  while (forms.GetFormsNum() > 1) {
    forms.Pop();
    forms.ExecuteInitAndFinish();
  }
  driver.Map().ChangeState(GameForm::STATE_MAIN);
  driver.Play(1);
  driver.Step();
}

void Tour::Picture(const std::string& detail) {
  driver.Step();
  driver.Screenshot(
      fmt::format("{}/{}{}{}.png", folder_, stop_, detail.empty() ? "" : "_", detail));
  ++screens_;
  if (const Shared<SubForm> menu = SubForm::Top()) menuKinds_.insert(menu->type_);
  ReportStrayControls(detail);
}

// A control that the view cannot show whole is cut at the window's edge.
void Tour::ReportStrayControls(const std::string& detail) {
  const GameView& view = GameView::GetInstance();
  for (const GameView::StrayControl& control : view.GetStrayControls()) {
    const Rect& area = control.area;
    report_.Error(
        fmt::format("{}{}{}: control {} ({:#x}) at {},{} {}x{} lies outside the {}x{} view", stop_,
                    detail.empty() ? "" : "_", detail, control.id, control.value, area.x, area.y,
                    area.width, area.height, view.GetGameWidth(), view.GetGameHeight()));
  }
}

}  // namespace playtest
