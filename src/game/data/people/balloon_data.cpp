/*
 * Draws exclamations from the table and balloons or labels with free text. A row builds its
 * Balloon once, at load, while a free balloon is pieced together from sprites to fit its text on
 * each draw. The short DrawFukidashi overloads feed the long one, which chooses between the two.
 * All drawing shares two static settings, the ENABLE switch and the horizontal band, which last
 * until they are changed or ResetShared puts them back.
 */
#include "game/data/people/balloon_data.h"

#include "framework/locale/translate.h"
#include "framework/media/balloon.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

enum FramePiece { PIECE_LEFT, PIECE_MIDDLE, PIECE_RIGHT, PIECE_POINTER };

constexpr int TEXT_BLUE = OpaqueColor(0, 94, 226);
constexpr int FREE_TEXT_SIZE = 9;

// Empty means no limit. Only frames drawn with keepInBand look at it, so table rows and the plain
// Draw ignore it.
std::optional<AppData::Span> band;

// Reads the common resources, which therefore have to be loaded before the rows of this table.
Shared<Seb> BalloonFrame() {
  return App().resCom_->seb[RESCOM_SEB_BALLOON_FRAME];
}

// x is the centre and y the tip of the tail. innerWidth leaves out the two end pieces, which add
// their own widths.
void DrawFrame(Graphics& g, float x, float y, int innerWidth, bool keepInBand) {
  const ResourceManager& common = *App().resCom_;
  const SpriteRecord leftEnd = FirstSprite(common, RESCOM_SEB_FUKIDASHI_BASE, PIECE_LEFT);
  const SpriteRecord rightEnd = FirstSprite(common, RESCOM_SEB_FUKIDASHI_BASE, PIECE_RIGHT);
  SpriteRecord middle = FirstSprite(common, RESCOM_SEB_FUKIDASHI_BASE, PIECE_MIDDLE);

  const int total = leftEnd.w + innerWidth + rightEnd.w;
  const int halfTotal = total / 2;  // whole pixels
  float left = x - halfTotal;
  // The right edge is applied last and so wins. In a band from 0 to 100, a balloon 30 wide whose
  // left would be 80 moves to 70, but one 120 wide starts at -20 and sticks out on the left.
  if (keepInBand && band)
    left = std::min<float>(std::max<float>(left, band->left), band->right - total);

  const int top = ToInt(y - 21);
  // Each call moves left on by the width of the piece, so the pieces must be put in reading order.
  const auto put = [&](const SpriteRecord& piece) {
    DrawUnflipped(g, PictureOf(common, piece.texId), piece, left, top);
    left += piece.w;
  };
  put(leftEnd);
  // Repeats the middle piece and narrows the last one to fit: an inner width of 20 with a piece of
  // 8 gives 8, 8 and 4. The narrowing touches only the local record. Without the check on
  // middle.w, a piece of no width would keep the loop running forever.
  for (int remaining = innerWidth; remaining > 0 && middle.w > 0; remaining -= middle.w) {
    middle.w = std::min(middle.w, remaining);
    put(middle);
  }
  put(rightEnd);
  // Placed from x and not from left, so the tail still points at the speaker when the band has
  // shifted the frame.
  common.DrawSeb(g, x - 2, y - 6, RESCOM_SEB_FUKIDASHI_BASE, PIECE_POINTER);
}

}  // namespace

const Array<int> BalloonData::START_SKI{ID_IKUZO, ID_YOSHI, ID_YOSHIIKUZO, ID_HUU};
const Array<int> BalloonData::SKI_POKO{ID_IEI, ID_ORYA, ID_KIMOTIII, ID_MISETEYARU, ID_YOSHIYOSHI};
const Array<int> BalloonData::SKI_JUMP{ID_JUMP, ID_IYAHHOI, ID_IMADA, ID_IKE, ID_PYON};
const Array<int> BalloonData::SKI_FALL_DOWN{WAAAAAA, ZUBESYA, AWAWA, TURU};
const Array<int> BalloonData::BREAK_NOW{ID_KYUUKEITYUU, ID_HUU, ID_KAIHUKU_KAIHUKU,
                                        ID_TAIRYOKU_KAIHUKU, ID_HITOYASUMI};
const Array<int> BalloonData::LIFT_RIDE{ID_DOKI_DOKI, ID_IYAHHOI, ID_IMADA, ID_WAO};
const Array<int> BalloonData::LIFT_RIDE_NOW{ID_DOKI_DOKI, ID_MADAKANAAA, ID_TAKAI,
                                            ID_GOUNGOUN,  ID_YUKIYA,     ID_HAYAKU_SUBERITAI};
const Array<int> BalloonData::HIKING_WALK{ID_HUU,         ID_NON_BIRI,  ID_ATUI,
                                          ID_YAHHO,       ID_SUZUYAKA,  ID_II_KIBUN,
                                          ID_WASSE_WASSE, ID_EHHO_EHHO, ID_HIKING};
const Array<Array<int>> BalloonData::SKIING_LIST{
    {ID_HYUWA, ID_IEI, ID_IKUZO, ID_YOSHI, ID_ORYA, ID_KIMOTIII, ID_MISETEYARU, ID_YOSHIYOSHI,
     ID_IIYONE, ID_UMAI},
    {ID_HIETEKITA, ID_MOUKONNAJIKAN, ID_MADAMADA},
    {ID_MADAIKERU, ID_SUGOI, ID_WAO}};

void BalloonData::ResetShared() {
  ENABLE = true;
  UnuseBBox();
}

void BalloonData::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  const std::string localText = row.GetString();
  // Both texts are read whichever language is on, or the columns after them would be misread.
  const std::string englishText = row.GetString();
  imgID_ = row.GetInt();
  color_ = row.GetInt();

  // The language is settled at load; switching it later leaves text_ and the finished balloon as
  // they are until the row is loaded again.
  text_ = Language::English() ? englishText : localText;
  bal_ = MakeShared<Balloon>(text_, color_ != 0 ? Graphics::RED : TEXT_BLUE);
  bal_->seb_ = BalloonFrame();
}

void BalloonData::DrawFukidashi(Graphics& g, int type, float x, float y, bool force) {
  DrawFukidashi(g, type, x, y, 0, 0, "", force);
}

// Type -1 marks free text. Should the text be empty, the same -1 is taken as a width of 1.
void BalloonData::DrawFukidashi(Graphics& g, const std::string& text, float x, float y,
                                bool force) {
  DrawFukidashi(g, -1, x, y, 0, 0, text, force);
}

void BalloonData::DrawFukidashi(Graphics& g, int type, float x, float y, int leftAdd, int rightAdd,
                                const std::string& text, bool force) {
  if (!ENABLE && !force) return;

  const Table<BalloonData>& rows = App().fukidashiList_;
  // A row brings its own text and frame, so text, leftAdd, rightAdd and the band have no effect on
  // it. A type of 0 or more without a row falls through to a wordless frame, as wide inside as the
  // two additions.
  if (rows.HasIndex(type)) {
    rows[type]->bal_->Draw(g, x, y + 2);
    return;
  }

  const bool isFree = type < 0;
  // Tags are not drawn, so they must not count towards the width.
  const std::string plain = Lib::GetEraseTagStr(LT(text));
  int innerWidth = 0;
  if (isFree) innerWidth = plain.empty() ? -type : g.StringWidth(plain);

  // Only the sum of the additions matters, as the frame stays centred on x: 4 and 6 with 30 of
  // text make 40 inside.
  DrawFrame(g, x, y, innerWidth + leftAdd + rightAdd, true);
  if (isFree && !text.empty()) DrawString(g, text, x, y - 18, ANCHOR_CENTER, FREE_TEXT_SIZE);
}

void BalloonData::Draw(Graphics& g, float x, float y, int bw) {
  if (ENABLE) DrawFrame(g, x, y, bw, false);
}

void BalloonData::DrawString(Graphics& g, const std::string& text, float x, float y, int anchor,
                             int fontSize) {
  if (!ENABLE) return;

  const FontScope font(g, fontSize);
  const int color = g.GetColor();
  // The shadow loses its colour tags, or they would override the shadow colour. It is drawn first,
  // twice at slightly different heights, so that the text lies on top in the caller's colour.
  const std::string shadow = TextLayout::RemoveColorTag(LT(text));
  g.SetColor(Balloon::COLOR_SHADOW);
  g.DrawString2(shadow, x, y + 0.5f, anchor);
  g.DrawString2(shadow, x, y + 0.25f, anchor);
  g.SetColor(color);
  g.DrawString2(text, x, y, anchor);
}

void BalloonData::DrawShadowString(Graphics& g, const std::string& text, float x, float y,
                                   int fontSize) {
  if (!ENABLE) return;

  // A plane centres on the width of its text, tags and all.
  g.PushFont(fontSize);
  // Measured at fontSize, hence the push before it. If the full text measures 60 and
  // TagStringWidth gives 44, the difference of 16 moves the plane 8 to the right.
  const int tagWidth = g.StringWidth(text) - Lib::TagStringWidth(g, text);
  g.PopFont();
  const int halfTagWidth = tagWidth / 2;  // whole pixels
  DrawPlane(g, text, x + halfTagWidth, y - 2, g.GetColor(), false);
}

void BalloonData::DrawPlane(Graphics& g, const std::string& text, float x, float y, int color,
                            bool back) {
  if (!ENABLE) return;

  Balloon plane(text, color);
  if (back) plane.seb_ = BalloonFrame();
  plane.Draw(g, x, y);
}

// Takes a width but stores a right edge: 10 and 200 give 10 to 210. The band holds for later free
// balloons too, so call UnuseBBox when done.
void BalloonData::UseBBox(int x, int w) {
  band = AppData::Span{x, x + w};
}

void BalloonData::UnuseBBox() {
  band.reset();
}

}  // namespace game
