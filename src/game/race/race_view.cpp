// The course as the player sees it, with the readings and signs over it.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/race_parts.h"
#include "game/race/race_form.h"
#include "game/race/race_map.h"
#include "game/race/racer.h"
#include "game/state/drawing/snow.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The last layer is read only for its sprite's width, which gives the length of the track in
// pixels.
enum MiniCourseLayer { MINI_TRACK, MINI_PLAYER, MINI_LENGTH };

// Frames of the race clock: a point before the hundredths, a colon before the seconds.
constexpr int TIME_POINT_GLYPH = 10;
constexpr int TIME_COLON_GLYPH = 11;
constexpr int TIME_FIELD_WIDTH = 22;
constexpr float SPEED_READING_SCALE = 2.5f;  // the reading is the game's own measure, no unit

ResourceManager& Parts() {
  return *App().resRaceParts_;
}

enum class Light { DAY, NIGHT };

Light LightOf(const RallyData& rally) {
  return rally.IsNight() ? Light::NIGHT : Light::DAY;
}

// Dark letters vanish on the course at night, so then they are white with a dark rim.
void DrawShadowString(Graphics& g, Light light, const std::string& text, int x, int y,
                      int anchor = ANCHOR_DEFAULT) {
  constexpr int NIGHT_RIM = OpaqueColor(20, 28, 60);
  if (light == Light::NIGHT) {
    g.SetColor(COLOR_FONT_WHITE);
    g.DrawStringBold(text, x, y, NIGHT_RIM, anchor);
    return;
  }
  // The brown copy goes first and one pixel to the right, so that the black letters cover all but
  // its edge.
  g.SetColor(166, 147, 124);
  g.DrawString(text, x + 1, y, anchor);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(text, x, y, anchor);
}

// The last sign fades where it stands.
void DrawStartSign(Graphics& g, const RaceForm::StartEffect& sign, Size view) {
  using Sign = RaceForm::StartEffect;
  // A sign is invisible both before its wait is over and after its last step, while its entry
  // stays in the list.
  if (sign.wait_ > 0 || sign.step_ > Sign::STEP_OUT) return;

  const auto ease = [&](int from, int to) {
    return Graph::Easing(from, to, Sign::WAIT, sign.frame_, 80);
  };
  const int centerY = view.height / 2;
  const auto draw = [&](int x, bool sliding) {
    // Frames come in pairs, one still and one sliding: the sign with id_ 2 uses frame 4 at rest
    // and 5 in motion.
    Parts().DrawSeb(g, x, centerY, RESRACEPARTS_SEB_COUNT_DOWN, 2 * sign.id_ + sliding);
  };

  const int middle = view.width / 2;
  // Signs enter from the right edge and rest in the middle. All but the last then leave by the
  // left edge.
  if (sign.step_ == Sign::STEP_IN) return draw(ease(view.width, middle), true);
  if (sign.step_ < Sign::STEP_OUT) return draw(middle, false);
  if (sign.id_ < Sign::COUNT - 1) return draw(ease(middle, 0), true);

  const AlphaScope fading(g, ease(255, 0));
  draw(middle, false);
}

// The bright 2 by 2 point sits inside a dark 4 by 4 square, which leaves a rim one pixel wide.
void DrawDecimalPoint(Graphics& g, int x, int y) {
  g.SetColor(140, 78, 16);
  g.FillRect(x - 1, y - 1, 4, 4);
  g.SetColor(255, 214, 64);
  g.FillRect(x, y, 2, 2);
}

}  // namespace

// ---- The course

Offscreen::Layout RaceForm::ScreenLayout() {
  // Sized for the smallest scale, when the most of the course is in view, with one pixel to spare.
  // If that scale were half of SCALE_NORMAL, a view 400 pixels wide would need 801.
  return {view_->GetGameWidth() * SCALE_NORMAL / GetScaleMin() + 1,
          view_->GetGameHeight() * SCALE_NORMAL / GetScaleMin() + 1, Image::Format::ARGB32,
          Image::Filter::Point};
}

bool RaceForm::StaticRender(Graphics& g, Offscreen& /*offscreen*/) {
  map_->DrawOffScreen(g, 0, 0, 0, 0, 0, 0);
  return true;
}

bool RaceForm::RenderScreen(Graphics& g, Offscreen& offscreen) {
  // VIEW_W and VIEW_H are shared with the screen drawing, so they hold the size of the course view
  // only while this method runs. The guard below puts the old values back on every way out.
  const Size onScreen{std::exchange(VIEW_W, GetGameWidth()),
                      std::exchange(VIEW_H, GetGameHeight())};
  const ScopeExit restore([&] {
    VIEW_W = onScreen.width;
    VIEW_H = onScreen.height;
  });
  offscreen.SetVisibleArea({0, 0, VIEW_W, VIEW_H});
  offscreen.Clear(Graphics::BLACK);

  // The camera's position is subtracted from everything drawn, so moving the camera right shifts
  // the course left.
  const Point offset{-camX_, -camY_};
  map_->SetDrawArea(0, 0, VIEW_W, VIEW_H, camX_, camY_, GetScale());
  offscreen.SetStaticsTransform(offset.x, offset.y, 0, 1, 1);
  // The static map is drawn again only on request, and reading the flag also clears it.
  if (std::exchange(resetOffscreen_, false)) offscreen.RenderStatics();

  // The list is shared, so it is emptied before the map and racers register. Sorting both together
  // lets racers pass behind or in front of parts of the map.
  App().ClearZSortObjects();
  map_->RegistZSort(offset.x, offset.y);
  for (const Shared<Racer>& racer : racer_) racer->RegistZSort(offset.x, offset.y);
  App().Zsort();
  App().DrawZSortObjects(g);

  // Drawn after the sorted objects, so that nothing on the course hides the mark over the player.
  if (!IsPlayState()) {
    Parts().DrawSeb(g, offset.x + ToInt(GetPlayer().x_), offset.y + ToInt(GetPlayer().y_) - 40,
                    RESRACEPARTS_SEB_PLAYER_MARK);
  }
  snows_->Draw(g);
  return true;
}

// ---- The screen

void RaceForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // From here on the VIEW values mean the real screen, which the readings and signs are laid out
  // by.
  VIEW_X = 0;
  VIEW_Y = 0;
  VIEW_W = view_->GetGameWidth();
  VIEW_H = view_->GetGameHeight();
  // The part of the course image that RenderScreen filled is stretched over the whole view, and
  // this is how the zoom comes about.
  g.DrawScaledImage(offScreen_->GetImage(), 0, 0, VIEW_W, VIEW_H, 0, 0, GetGameWidth(),
                    GetGameHeight());

  DrawProgress(g);
  DrawReadings(g);
  DrawGauges(g);
  DrawActionBox(g, VIEW_H - ACTION_BOX_H);
  // Comes last so that fades, signs and result tables cover the readings.
  DrawPhase(g);
}

void RaceForm::DrawProgress(Graphics& g) const {
  const auto length = static_cast<float>(rally_.GetMeterLength());
  // On a course of 1000 metres a ratio of 0.25 leaves 750. ProgressRatio2 can exceed 1 beyond its
  // end point, and the lower bound then keeps the distance from turning negative.
  const int metresLeft = std::max(ToInt(length - length * GetPlayer().ProgressRatio2()), 0);

  // The label is wider in Chinese; the digits of four-figure distances keep clear of it.
  constexpr int METRES_RIGHT = 103;
  const FontScope font(g, 10);
  const Light light = LightOf(rally_);
  // Low enough that the tallest letters keep clear of the screen's top edge.
  constexpr int LABEL_Y = 6;
  DrawShadowString(g, light, "离终点还有", 6, LABEL_Y);
  // The digit set is a shared setting rather than an argument, so it is chosen right before the
  // number is drawn.
  Lib::DrawCommaNumSeb_ = RESCOM_SEB_NUM_GREEN;
  Lib::DrawCommaNum(g, metresLeft, METRES_RIGHT, LABEL_Y + 1, ANCHOR_RIGHT, Lib::NO, Lib::NO);
  DrawShadowString(g, light, "m", METRES_RIGHT + 1, LABEL_Y);
  DrawMiniCourse(g, 3, 20);
}

void RaceForm::DrawMiniCourse(Graphics& g, int px, int py) const {
  const Seb& course = *Parts().seb[RESRACEPARTS_SEB_MINI_COURSE];
  const int length = course.GetSprite(0, MINI_LENGTH)->w;
  course.DrawFrame(g, px, py, 0, MINI_TRACK);
  // This ratio goes by course columns and is kept between 0 and 1, so the marker cannot leave the
  // track.
  course.DrawFrame(g, px + ToInt(length * GetPlayer().ProgressRatio()), py, 0, MINI_PLAYER);

  for (const Ptr<RaceChip> chip : map_->courseList_[0]) {
    if (chip->modelID_ != RaceChipModel::ID_BIG_JUMP) continue;

    // Jumps are placed by the same columns as the player's marker, in whole percents: at 25
    // percent of an 80 pixel track the mark stands at 20.
    const int percent = Lib::GetRatio(chip->ax_ - map_->startAX_, map_->goalAX_ - map_->startAX_);
    const int along = length * percent / 100;
    Parts().DrawSeb(g, px + along, py, RESRACEPARTS_SEB_JUMP_MARK);
  }
}

// Built from right to left, so the hundredths stay put whether or not minutes are shown. A time of
// 83456 ms gives the fields 45, 23 and 1, read as 1:23.45.
void RaceForm::DrawTime(Graphics& g, int64_t time, int x, int y) {
  const auto field = [&](int index, const std::string& digits) {
    const int right = x - 1 - index * TIME_FIELD_WIDTH;
    // The separator belongs to the right side of its field, between it and the field drawn before.
    if (index > 0) {
      const int glyph = index == 1 ? TIME_POINT_GLYPH : TIME_COLON_GLYPH;
      App().resCom_->DrawSeb(g, right + 1, y, RESCOM_SEB_NUM_RACE_TIME, glyph);
    }
    App().DrawNumImage(g, RESCOM_SEB_NUM_RACE_TIME, digits, right, y, 0, ANCHOR_RIGHT);
  };

  time = std::max<int64_t>(time, 0);
  field(0, fmt::format("{:02}", time % 1000 / 10));
  field(1, fmt::format("{:02}", time / 1000 % 60));
  // Minutes appear only from a full minute on, and without a leading zero.
  if (time >= 60'000) field(2, std::to_string(time / 60'000));
}

// Time, speed and trick points.
void RaceForm::DrawReadings(Graphics& g) const {
  const Racer& player = GetPlayer();
  DrawTime(g, player.time_, VIEW_W, 2);

  // The number is held in tenths so that both parts come from one rounding: a speed of 8 gives
  // 200, shown as 20.0. Outside the play state it reads zero.
  const int tenths = IsPlayState() ? ToInt(player.GetSpeed() * SPEED_READING_SCALE * 10) : 0;
  const int unitX = VIEW_W - 2 - Parts().seb[RESRACEPARTS_SEB_SPEED]->GetBoundingRect().width;
  Parts().DrawSeb(g, unitX, 20, RESRACEPARTS_SEB_SPEED);
  App().DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, tenths % 10, unitX - 1, 18, 0, ANCHOR_RIGHT);
  // The whole part ends 12 pixels left of the last digit, which leaves the gap the decimal point
  // is drawn into.
  App().DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, tenths / 10, unitX - 13, 18, 0, ANCHOR_RIGHT);
  DrawDecimalPoint(g, unitX - 12, 25);

  App().DrawNumImage(g, RESCOM_SEB_NUM_GREEN, player.trickPoint_, VIEW_W - 14, 31, 0, ANCHOR_RIGHT);
  App().resCom_->DrawSeb(g, VIEW_W - 14, 31, RESCOM_SEB_POINT_LABEL);
}

void RaceForm::DrawGauges(Graphics& g) const {
  const int x = VIEW_W - view_->GetSideSoftWidth() - 56;
  // Labels end three pixels before the bar, so texts of different lengths line up on the right.
  const auto gauge = [&](const char* label, int seb, int ratio, int y) {
    DrawShadowString(g, LightOf(rally_), label, x - 3, y - 2, ANCHOR_RIGHT);
    Lib::DrawMater(g, Parts(), seb, x, y, ratio);
  };

  const FontScope font(g, 10);
  const int top = VIEW_H - ACTION_BOX_H - 22;
  gauge("体力", RESRACEPARTS_SEB_STAMINA_GAUGE, GetPlayer().GetStaminaRatio(), top);
  gauge("气力", RESRACEPARTS_SEB_TENSION_GAUGE, GetPlayer().GetTension(), top + 12);
}

void RaceForm::DrawPhase(Graphics& g) const {
  switch (processStep_) {
    // The band is drawn after the fade, or the fade would darken the name as well.
    case STEP_FADE: Lib::FillFade(g, fadeFrame_, START_FADE_LENGTH); return DrawNameBand(g);
    case STEP_COUNT_DOWN:
      for (const StartEffect& sign : startEffect_) DrawStartSign(g, sign, {VIEW_W, VIEW_H});
      return;
    case STEP_PLAY: return;
    case STEP_FINISH_EFFECT: {
      const Seb& finish = *Parts().seb[RESRACEPARTS_SEB_FINISH];
      const Point middle{VIEW_W / 2, VIEW_H / 2};
      // Each picture stays for two steps, so frame_ 7 shows picture 3, and the last one is held
      // until the phase ends.
      return finish.DrawFrame(g, middle.x, middle.y,
                              std::min(frame_ / 2, finish.GetMaxFrame() - 1));
    }
    case STEP_RESULT: return DrawRaceResult(g);
    case STEP_SPONSOR: return DrawSponsorResult(g, sponsorIndex_);
    case STEP_EXP: return DrawExpResult(g);
    case STEP_END_FADE: return Lib::FillFade(g, frame_, END_FADE_LENGTH);
  }
}

// The tournament's name, which goes in the second half of the opening fade.
void RaceForm::DrawNameBand(Graphics& g) const {
  constexpr int HALF = START_FADE_LENGTH / 2;
  const int elapsed = START_FADE_LENGTH - fadeFrame_;
  // Nothing is shown before the fade has taken its first step, nor once it is over.
  if (elapsed < 1 || fadeFrame_ == 0) return;

  const AlphaScope fading(g, Graph::Easing(255, 0, HALF, elapsed - HALF, 80));
  const Point middle{VIEW_W / 2, VIEW_H / 2};
  g.SetColor(23, 101, 174);
  g.FillRect(0, middle.y - 8, VIEW_W, 17);
  g.SetColor(COLOR_FONT_WHITE);
  g.DrawString(rally_.name_, middle.x, middle.y, ANCHOR_CENTER | ANCHOR_MIDDLE);

  // The trophies are placed by the measured width, so they frame a name of any length.
  const int halfWidth = g.StringWidth(rally_.name_) / 2;
  App().DrawStateIcon(g, middle.x - halfWidth - 18, middle.y - 7, STATE_ICON_TROPHY);
  App().DrawStateIcon(g, middle.x + halfWidth + 4, middle.y - 7, STATE_ICON_TROPHY);
}

}  // namespace game
