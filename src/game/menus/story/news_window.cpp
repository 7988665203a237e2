// A reporter's scene, and then the article.
#include "framework/graphics/image.h"
#include "framework/media/text_layout.h"
#include "game/data/people/balloon_data.h"
#include "game/data/sprite_layers.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/ids/interface/event_scene.h"
#include "game/ids/interface/window.h"
#include "game/ids/sound_ids.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/story/story_kinds.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum Step { STEP_SCENE, STEP_ARTICLE };

constexpr int NEWS_LINES = 6;
constexpr int LINE_SPACE = 6;
// The pitch includes the space: 12 pixels of text and 6 between lines.
constexpr int LINE_PITCH = 18;
constexpr int HEADLINE_MARKER_SIZE = 5;

// Filled by MakeNews; pageCount is worked out there once and bounds page_ afterwards.
struct Article {
  std::string headLine;
  int pageCount = 1;
};

const Seb& SceneOf(const SubForm& window) {
  return *window.resEvent_->seb[RESEVENT_SEB_SCENE];
}

// Plays the scene once and holds its last frame. Presses are ignored until then, and the next one
// opens the article.
void PlayScene(SubForm& window) {
  if (window.frame_ == 0) App().PlaySe(SE_NEWS);

  const int lastFrame = SceneOf(window).GetMaxFrame() - 1;
  if (window.frame_ < lastFrame) {
    window.frame_++;
  } else if (BackPressed(Keys::KEY_SELECT)) {
    window.processStep_ = STEP_ARTICLE;
  }
}

void ReadArticle(SubForm& window) {
  const int pageCount = window.State<Article>().pageCount;
  window.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // Left and right are handled before the press, so the tests below work on the page just reached.
  window.page_ = StepLeftRight(window.page_, pageCount);

  const bool readsOn = SelectPressed() || IsSkippingStory();
  // With three pages, a press on page 0 or 1 turns the page, and on page 2 it closes the window.
  // Back closes it from any page, and skipping the story turns one page per update.
  if (readsOn && window.page_ + 1 < pageCount) {
    window.page_++;
  } else if (readsOn || BackPressed()) {
    window.Pop();
  }
}

bool ProNews(SubForm& window) {
  window.formMan_->DrawAllForms();
  window.processStep_ == STEP_SCENE ? PlayScene(window) : ReadArticle(window);
  return true;
}

void DrawHeadLine(Graphics& g, const SpriteRecord& marker, const std::string& headLine) {
  // A sprite counts as the marker if either side measures 5 pixels; it is passed over only when
  // both differ.
  if (marker.w != HEADLINE_MARKER_SIZE && marker.h != HEADLINE_MARKER_SIZE) return;

  // Optional so that the fade, when there is one, lasts until the end of the function and covers
  // the balloon as well.
  std::optional<AlphaScope> fade;
  if (marker.blend == SpriteRecord::BLEND_TRANSLUCENT) fade.emplace(g, marker.Alpha());
  const FontScope font(g, 9);
  g.SetColor(0, 94, 226);
  // The balloon points at the middle of the marker's lower edge: a marker 5 wide at x 100 gives
  // 102.
  const Point tip{marker.transX + marker.w / 2, marker.transY + marker.h};
  BalloonData::DrawFukidashi(g, headLine, tip.x, tip.y);
}

void DrawScene(SubForm& window, Graphics& g) {
  const Seb& scene = SceneOf(window);
  // Measured on the last frame, whichever frame is showing, so the origin stays put while the
  // scene plays. That frame must have a layer 0.
  const SpriteRecord backdrop = *scene.GetSprite(scene.GetMaxFrame() - 1, 0);
  Lib::SetCenterOrigin(g, backdrop.w, backdrop.h);
  g.SetOrigin(g.GetOriginX() - backdrop.transX, g.GetOriginY() - backdrop.transY);

  ForEachSprite(scene, window.frame_, [&](const SpriteRecord& sprite) {
    // The balloon sprite is not drawn itself; it only tells where the headline goes and how far it
    // has faded in.
    if (sprite.texId == EVENT_IMG_BALLOON) {
      DrawHeadLine(g, sprite, window.State<Article>().headLine);
    } else if (sprite.texId >= 0) {
      const Shared<Image>& picture = window.resEvent_->img[sprite.texId];
      Lib::DrawSprite(g,
                      picture->GetName() == "pen6.png" ? Hisyo::GetHisyo().GetPen6Img() : picture,
                      sprite, 0, 0);
    }
  });
}

void DrawArticle(SubForm& window, Graphics& g) {
  const Article& article = window.State<Article>();
  window.DrawWindow(g, 196, 189, 0, SubForm::WINDOW_OFFSET_Y, article.headLine, window.page_,
                    article.pageCount);
  AppData::DrawBox(g, 9, 39, 179, 127);
  // Pages are windows onto one long layout: each skips 6 lines of 18 pixels, so page 2 starts 216
  // pixels down.
  window.textLay_->Draw(g, 19, 53, window.page_ * NEWS_LINES * LINE_PITCH);
  App().resWindow_->DrawSeb(g, 0, 20, RESWINDOW_SEB_NEWS_BANNER);
}

void DrawNews(SubForm& window, Graphics& g) {
  AddTapAnywhere();
  window.processStep_ == STEP_SCENE ? DrawScene(window, g) : DrawArticle(window, g);
}

}  // namespace

SubForm::Process NewsWindow() {
  // There is no init function because MakeNews prepares everything before the window is opened.
  return {.update_ = ProNews, .draw_ = DrawNews};
}

Shared<SubForm> SubForm::MakeNews(int id, const std::string& arg) {
  const News& news = *App().newsList_[id];
  auto window = MakeShared<SubForm>(TYPE_NEWS);
  window->text_ = AppData::Replace(news.text_, arg);
  // The height of 103 has room for one page: six lines of 12 pixels with five gaps of 6 come to
  // 102.
  window->textLay_ =
      CreateTextLayout(160, 103, 3000, OpaqueColor(37, 35, 54), LINE_SPACE, window->text_);
  // Completes the text at once, so the article does not appear letter by letter.
  window->textLay_->Flush();
  window->resEvent_ = EvMessage::GetResource(EvMessage::NEWS_LIST[news.effect_]);

  // The last line has no space after it, so one is added before dividing: 13 lines measure 228
  // pixels, and 234 / 18 gives 13 again. Without it the division would lose a line.
  const int lines = (window->textLay_->GetHeight() + LINE_SPACE) / LINE_PITCH;
  window->State<Article>() = {AppData::Replace(news.headLine_, arg),
                              Lib::GetPageMax(lines, NEWS_LINES)};
  return window;
}

}  // namespace game
