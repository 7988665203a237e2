/*
 * Provides two debug viewers that draw a guest on a cross, one in everyday clothes and one in ski
 * wear with selectable gear. The base class holds a list of settings made of callbacks: Update
 * moves the focus, runs the edit of the focused line and advances the animation, then Draw prints
 * the lines and calls the subclass's DrawFigure. The callbacks keep this or references to members,
 * so a viewer must not be copied or moved once built; the functions at the end create it on the
 * heap and hand out the pointer.
 */
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/debug/debug_controls.h"
#include "game/debug/debug_viewer.h"
#include "game/ui/my_form_base.h"

namespace game {
namespace {

// A guest on a cross, under a list of settings: the kind, the pose, the frame, and a subclass's
// own.
class BodyViewer : public DebugViewer {
 public:
  void Update(MyFormBase&) override {
    line_ = (line_ + GetVerticalStep() + settings_.Length()) % settings_.Length();
    settings_[line_].edit();
    // The frame count is tested because a pose that is missing has 0 frames, and the remainder
    // would divide by zero.
    if (!manual_ && CountFrames() > 0) frame_ = (frame_ + 1) % CountFrames();
  }

  void Draw(Graphics& g) const override {
    g.SetColor(Graphics::WHITE);
    g.FillRect(DEBUG_CENTER, 0, 1, DEBUG_PAGE_SIZE);
    g.FillRect(0, look_.groundY, DEBUG_PAGE_SIZE, 1);

    const FontScope font(g, look_.fontSize);
    for (int line = 0; line < settings_.Length(); line++) {
      const int y = DebugList::TOP + line * look_.lineHeight;
      g.DrawPlainString(settings_[line].label + " : " + settings_[line].describe(), 20, y);
      if (line == line_) g.DrawPlainString("→", 0, y);
    }
    // Comes after the list so that a subclass can paint over it, as the ski wear viewer does with
    // its backdrop.
    if (CountFrames() > 0) DrawFigure(g, Guest(), {DEBUG_CENTER, look_.groundY});
  }

 protected:
  struct Look {
    int groundY;
    int fontSize;
    int lineHeight;
  };

  // Starts at the first pose that is present, since slots may be null. If none is, seb_ stops at
  // the last slot and no figure is drawn. These settings precede those of a subclass, whose
  // constructor body runs later.
  BodyViewer(Shared<ResourceManager> poses, const Look& look)
      : poses_(std::move(poses)), look_(look) {
    while (!poses_->seb[seb_] && seb_ + 1 < poses_->seb.Length()) seb_++;

    const int kinds = App().customerList_.Length();
    AddSetting(
        "客人", [=, this] { return Guest().name_ + " " + FormatPosition(kind_, kinds); },
        [this] { ChangeKeyArrayIndex(App().customerList_, kind_); });
    AddSetting(
        "seb ", [this] { return DescribePose(); },
        [this] {
          // The new pose may have fewer frames than the old one, so the old frame could be out of
          // range.
          if (ChangeKeyArrayIndex(poses_->seb, seb_)) frame_ = 0;
        });
    AddSwitch("动画", manual_, "自动", "手动");
    AddSetting(
        "框架", [this] { return FormatPosition(frame_, CountFrames()); },
        [this] { ChangeKeyValue(CountFrames(), frame_); });
  }

  void AddSetting(std::string label, std::function<std::string()> describe,
                  std::function<void()> edit) {
    settings_.push_back({std::move(label), std::move(describe), std::move(edit)});
  }

  // The flag is captured by reference and must live as long as the settings, so pass a member. The
  // two texts are kept as bare pointers, for which literals are suitable.
  void AddSwitch(std::string label, bool& on, const char* whenOff, const char* whenOn) {
    AddSetting(
        std::move(label), [=, &on] { return on ? whenOn : whenOff; },
        [&on] { on ^= IsLeftOrRightHeld(); });
  }

  virtual void DrawFigure(Graphics& g, const Customer& guest, Point feet) const = 0;

  int seb_ = 0;
  int frame_ = 0;

 private:
  struct Setting {
    std::string label;
    std::function<std::string()> describe;
    std::function<void()> edit;  // looks at the keys while the line has the focus
  };

  const Customer& Guest() const { return *App().customerList_[kind_]; }
  // A null pose counts as 0 frames, which Update and Draw take as nothing to animate or show.
  int CountFrames() const { return poses_->seb[seb_] ? poses_->seb[seb_]->GetMaxFrame() : 0; }
  std::string DescribePose() const {
    const std::string name = poses_->seb[seb_] ? poses_->seb[seb_]->GetName() : "";
    return name + " " + FormatPosition(seb_, poses_->seb.Length());
  }

  Shared<ResourceManager> poses_;
  Look look_;
  Array<Setting> settings_;
  int line_ = 0;
  int kind_ = 0;
  bool manual_ = false;
};

class EverydayViewer : public BodyViewer {
 public:
  EverydayViewer()
      : BodyViewer(App().resBody_, {.groundY = 180, .fontSize = 10, .lineHeight = 15}) {
    AddSwitch("季节", otherSeason_, "冬", "其他");
  }

 private:
  void DrawFigure(Graphics& g, const Customer& guest, Point feet) const override {
    // The switch is off for winter, so the flag is inverted to pass true in that season.
    guest.DrawBody(g, feet.x, feet.y, seb_, frame_, !otherSeason_, {});
  }

  bool otherSeason_ = false;
};

class SkiWearViewer : public BodyViewer {
 public:
  SkiWearViewer() : BodyViewer(App().resWear_, {.groundY = 190, .fontSize = 8, .lineHeight = 13}) {
    // The line shows the step, not the angle. There are 360 / 4 = 90 steps, and step 45 stands for
    // 180 degrees.
    AddSetting(
        "旋转", [this] { return std::to_string(turn_); },
        [this] { ChangeKeyValue(360 / DEGREES_PER_TURN, turn_); });
    AddSwitch("号码布", bib_, "无", "有");
    for (int type = 0; type < slots_.Length(); type++) AddEquipmentSetting(type);
  }

  void Update(MyFormBase& form) override {
    form.SetSoftLabel(SOFT_KIRIKAE, SOFT_MODORU);
    // Flips the flag when the soft key is pushed and leaves it alone otherwise.
    backdrop_ ^= AppData::IsPushSoftLabel(SOFT_KIRIKAE);
    BodyViewer::Update(form);
  }

 private:
  static constexpr int DEGREES_PER_TURN = 4;
  static constexpr int BACKDROP_COLOR = Graphics::GetColorOfRGB(143, 195, 31);

  struct Slot {
    Array<Ptr<Ski>> choices;  // the first is null, for no item
    int chosen = 0;

    Ptr<Ski> Item() const { return choices[chosen]; }
  };

  void AddEquipmentSetting(int type) {
    // The callbacks below hold on to this reference. It stays valid because slots_ is a fixed
    // array inside the viewer.
    Slot& slot = slots_[type];
    slot.choices = SelectRows(App().skiList_, [&](const Ski& item) { return item.type_ == type; });
    // Already counts the null entry inserted next: 1 will be the first real item, and with no
    // items 0 selects the null one.
    slot.chosen = slot.choices.empty() ? 0 : 1;
    slot.choices.insert(slot.choices.begin(), nullptr);

    AddSetting(
        Ski::TYPE_LIST[type],
        [&slot] {
          return (slot.Item() ? slot.Item()->name_ : "无") + " " +
                 FormatPosition(slot.chosen, slot.choices.Length());
        },
        [&slot] { ChangeKeyValue(slot.choices.Length(), slot.chosen); });
  }

  void DrawFigure(Graphics& g, const Customer& guest, Point feet) const override {
    if (backdrop_) {
      g.SetColor(BACKDROP_COLOR);
      g.FillRect(0, 0, DEBUG_PAGE_SIZE, DEBUG_PAGE_SIZE);
    }

    Array<int> equip;
    // The position in equip is the ski type, so an empty slot must still add its -1 or the later
    // types would shift.
    for (const Slot& slot : slots_) equip.push_back(slot.Item() ? slot.Item()->id_ : -1);
    Customer::DrawWearBody(g, feet.x, feet.y, seb_, frame_,
                           {guest.imgHead_, guest.age_, guest.gender_, guest.spHeadEquip_},
                           {.equip = equip, .angle = turn_ * DEGREES_PER_TURN, .bib = bib_});
  }

  FixedArray<Slot, Ski::TYPE_END> slots_;
  int turn_ = 0;
  bool bib_ = false;
  bool backdrop_ = false;  // hides everything but the figure
};

}  // namespace

ViewerPtr ViewEverydayClothes() {
  return std::make_unique<EverydayViewer>();
}

ViewerPtr ViewSkiWear() {
  return std::make_unique<SkiWearViewer>();
}

}  // namespace game
