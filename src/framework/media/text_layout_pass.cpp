/*
 * Walks once through a translated text and turns it into placed runs. Step takes either a tag,
 * which changes the current font, colour, blink or anchor or adds a pictograph, or one character,
 * which extends the open run. BreakLine and the end of Run call PlaceLine, because a line's width
 * and height are known only when it is complete; the vertical offset is added last for the same
 * reason. The runs go straight into the layout's textBlocks_, which Layout clears beforehand.
 */
#include "engine/core/utf.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"
#include "framework/media/seb.h"
#include "framework/media/text/markup.h"
#include "framework/media/text/text_style.h"
#include "framework/media/text_layout.h"

namespace orvo {
namespace {

using Kind = MarkupTag::Kind;

bool IsInWord(char32_t character) {
  return character != U' ' && character != U'\n';
}

bool IsClosingMark(char32_t character) {
  constexpr std::u32string_view MARKS = U"，。、！？：；）」』…";
  return MARKS.find(character) != MARKS.npos;
}

// The registered pictograph with the tag's own frame, wait, x and y.
std::optional<Pictograph> ResolvePictograph(std::string_view tagValue) {
  Array<std::string> parameters = StringUtil::Split(tagValue, ",");
  parameters.resize(5);
  const Ptr<const Pictograph> registered = TextLayout::GetPictograph(parameters[0]);
  if (!registered) return std::nullopt;

  Pictograph pictograph = *registered;
  const auto read = [&](int index, int& field) {
    if (!parameters[index].empty()) field = JInteger::ParseInt(parameters[index]);
  };
  if (parameters[1] == "∞") {
    pictograph.frame = Pictograph::ANIMATE;
  } else {
    read(1, pictograph.frame);
  }
  read(2, pictograph.wait);
  read(3, pictograph.x);
  read(4, pictograph.y);

  // A frame past the end shows the last one: 9 of 4 frames becomes 3. ANIMATE is -1 and passes
  // unchanged.
  pictograph.frame = std::min(pictograph.frame, pictograph.seb->GetMaxFrame() - 1);
  return pictograph;
}

float MeasurePictograph(const Pictograph& pictograph, const Font& font) {
  const Seb& seb = *pictograph.seb;
  // An animation is laid out once, so its width cannot depend on the frame shown at the moment.
  const Rect bounds = pictograph.frame == Pictograph::ANIMATE
                          ? seb.GetBoundingRect()
                          : seb.GetBoundingRect(pictograph.frame);
  const int right = ToInt(pictograph.transform.MapPoints(bounds.Right(), bounds.Bottom()).x + 0.9f);
  return ToInt((pictograph.margin + pictograph.x + right) * (font.GetHeight() / 12.0f) + 0.01f);
}

}  // namespace

// One walk through a text, which leaves the layout's runs and its width.
class TextLayout::Pass {
 public:
  Pass(TextLayout& layout, const Font& font)
      : layout_(layout),
        blocks_(layout.textBlocks_),
        text_(StringUtil::ReplaceEach(Language::TranslateText(layout.text_, true), "<br>", "\n")),
        baseFont_(font),
        font_(font),
        color_(layout.color_),
        anchor_(layout.anchor_),
        lineHeight_(font.GetHeight()),
        spacedLanguage_(!Language::IsJapaneseStyleTextLayout()),
        wordWrap_(spacedLanguage_ && layout.multiLine_ && Contains(text_, " ")) {}

  void Run() {
    while (position_ < text_.size()) Step();

    // The last line has no break to place it. Adding its height makes lineTop_ the height of the
    // text, which GetVerticalOffset relies on.
    if (lineStart_ < blocks_.Length()) {
      PlaceLine();
      lineTop_ += lineHeight_;
    }
    const float offset = GetVerticalOffset();
    for (TextBlock& block : blocks_) block.y_ += offset;
  }

 private:
  std::string_view Rest() const { return std::string_view(text_).substr(position_); }
  bool Overflows(float width) const {
    return layout_.multiLine_ && layout_.width_ != UNBOUNDED && x_ + width > layout_.width_;
  }

  void Step() {
    const MarkupTag tag = MarkupTag::Parse(Rest());
    if (tag.kind == Kind::NotATag) {
      AddCharacter();
      return;
    }

    previous_ = U'>';
    if (tag.kind == Kind::TooLong) {
      position_++;
      return;
    }
    position_ += tag.length;
    newRun_ = true;
    ApplyTag(tag);
  }

  void ApplyTag(const MarkupTag& tag) {
    switch (tag.kind) {
      case Kind::Color: color_ = tag.GetColor(); break;
      // Tags do not nest: an end tag returns to the layout's colour, not to that of an outer tag.
      case Kind::ColorEnd: color_ = layout_.color_; break;
      case Kind::Size: font_.SetSize(tag.GetNumber(), true); break;
      case Kind::SizeEnd: RestoreSize(); break;
      case Kind::Style: font_.SetStyle(tag.GetNumber()); break;
      case Kind::StyleEnd: font_.SetStyle(baseFont_.GetStyle()); break;
      case Kind::Blink: blink_ = tag.GetNumber(); break;
      case Kind::BlinkEnd: blink_ = 0; break;
      case Kind::Position:
        // Runs take their place when the line ends, so the new anchor also holds for those already
        // on the current line.
        anchor_ = tag.ApplyPosition(anchor_);
        lineTop_ = 0;
        break;
      case Kind::Pictograph: AddPictograph(tag.value); break;
      case Kind::NotATag:
      case Kind::TooLong: break;
    }
    lineHeight_ = std::max(lineHeight_, font_.GetHeight());
  }

  void RestoreSize() {
    // Restoring the font brings back its style too, so a style from an open tag has to be carried
    // over.
    const int style = font_.GetStyle();
    font_ = baseFont_;
    font_.SetStyle(style);
  }

  void AddCharacter() {
    std::string_view rest = Rest();
    const char32_t character = engine::TakeCharacter(rest);
    const size_t end = text_.size() - rest.size();

    const bool control = character == U'\n' || character == U'\r';
    float advance = control ? 0 : font_.MeasurePlain(Rest().substr(0, end - position_));
    // A combining mark takes no room and stays with the character before it.
    const bool joins = advance == 0 && character > 0xFF && previous_ > 0xFF && !newRun_;

    // In a box 100 wide at x_ 80, a character of 12 followed by a closing mark of 12 would reach
    // 104, so both go to the next line.
    bool breaks =
        character == U'\n' || (!joins && Overflows(advance + MeasureClosingMarks(character, rest)));
    if (character != U' ' && !control && std::exchange(wordStart_, false)) breaks |= WordMustMove();
    if (spacedLanguage_ && (character == U' ' || character == U'\n')) {
      wordStart_ = true;
      // A space at which the line breaks is dropped, so that the next line does not begin with a
      // gap.
      if (breaks) advance = 0;
    }

    if (breaks) BreakLine();
    // Characters without width, such as a carriage return, are not added here; ExtendRun picks
    // them up with the next character of the same run.
    if (advance > 0 || joins) ExtendRun(end, advance);
    position_ = end;
    previous_ = character;
  }

  // Chinese closing marks cannot start a line, so they take the character before them along.
  float MeasureClosingMarks(char32_t character, std::string_view rest) const {
    if (x_ <= 0 || IsClosingMark(character)) return 0;
    return MeasureWhile(rest, IsClosingMark);
  }

  // A text whose first word does not fit is broken between characters from then on.
  bool WordMustMove() {
    if (!wordWrap_ || !Overflows(MeasureWhile(Rest(), IsInWord))) return false;
    // No break can help a word that starts the text, since x_ is still 0 and the new line would be
    // no wider.
    if (blocks_.empty()) wordWrap_ = false;
    return x_ > 0;
  }

  // The width of the leading characters that `belongs` accepts, passing over tags.
  float MeasureWhile(std::string_view rest, bool (*belongs)(char32_t)) const {
    float width = 0;
    while (!rest.empty()) {
      // NotATag and TooLong have length 0, so their bracket is measured as a character.
      if (const size_t tagLength = MarkupTag::Parse(rest).length) {
        rest.remove_prefix(tagLength);
        continue;
      }
      const std::string_view from = rest;
      if (!belongs(engine::TakeCharacter(rest))) break;
      width += font_.MeasurePlain(from.substr(0, from.size() - rest.size()));
    }
    return width;
  }

  // A run's text is everything from its first to its last character that was laid out.
  void ExtendRun(size_t end, float advance) {
    if (std::exchange(newRun_, false)) {
      StartBlock();
      // Starts at this character and so leaves out the tag or line break before it.
      runEnd_ = position_;
    }

    const std::string_view added = std::string_view(text_).substr(runEnd_, end - runEnd_);
    blocks_.back().text_ += added;
    blocks_.back().length_ += StringEx::Length(added);
    runEnd_ = end;
    Advance(advance);
  }

  void AddPictograph(std::string_view tagValue) {
    const std::optional<Pictograph> pictograph = ResolvePictograph(tagValue);
    const float width = pictograph ? MeasurePictograph(*pictograph, font_) : 0;
    if (Overflows(width)) BreakLine();

    // An unknown key still gets a run, without width but with one reveal step. newRun_ is already
    // set, so later text cannot end up in this run.
    TextBlock& block = StartBlock();
    block.isPictograph_ = true;
    block.pictograph_ = pictograph;
    block.length_ = 1;
    Advance(width);
  }

  TextBlock& StartBlock() {
    TextBlock& block = blocks_.emplace_back();
    block.font_ = font_;
    block.color_ = color_;
    block.blink_ = blink_;
    return block;
  }

  void Advance(float width) {
    blocks_.back().width_ += width;
    x_ += width;
    layout_.textWidth_ = std::max(layout_.textWidth_, x_);
  }

  void BreakLine() {
    // Must come first, as it uses the width and height of the finished line, which are reset
    // below.
    PlaceLine();
    lineTop_ += layout_.lineSpace_ + lineHeight_;
    lineHeight_ = font_.GetHeight();
    newRun_ = true;
    x_ = 0;
  }

  // Room to spare in a box; in an unbounded one the text goes round the origin.
  static float GetSlack(float box, float used) { return (box == UNBOUNDED ? 0 : box) - used; }

  void PlaceLine() {
    const float slack = GetSlack(layout_.width_, x_);
    float x = (anchor_ & ANCHOR_RIGHT) ? slack : (anchor_ & ANCHOR_CENTER) ? slack / 2 : 0;
    for (; lineStart_ < blocks_.Length(); lineStart_++) {
      TextBlock& block = blocks_[lineStart_];
      block.x_ = x;
      const int drop = (lineHeight_ - block.font_.GetHeight()) / 2;  // smaller type sits centred
      block.y_ = lineTop_ + drop;
      x += block.width_;
    }
  }

  float GetVerticalOffset() const {
    const float offset = AnchorShiftY(anchor_, GetSlack(layout_.height_, lineTop_));
    // In a box, a text that is too tall starts at the top instead of sticking out above it.
    return layout_.height_ == UNBOUNDED ? offset : std::max(offset, 0.0f);
  }

  TextLayout& layout_;
  Array<TextBlock>& blocks_;
  const std::string text_;
  size_t position_ = 0;
  char32_t previous_ = 0;

  const Font baseFont_;
  Font font_;
  int color_;
  int blink_ = 0;
  int anchor_;

  float x_ = 0;
  float lineTop_ = 0;
  int lineHeight_;
  int lineStart_ = 0;  // the first run of the line
  size_t runEnd_ = 0;  // of the last run's text
  bool newRun_ = true;

  // Has to be declared before wordWrap_, whose initialiser reads it, because members are
  // initialised in the order of declaration.
  const bool spacedLanguage_;
  bool wordWrap_;
  bool wordStart_ = true;
};

void TextLayout::Layout() {
  textBlocks_.clear();
  textWidth_ = 0;
  overArea_ = false;
  if (text_.empty()) return;

  // A copy takes the language's scale, so font_ does not carry it into the next pass.
  Font font = font_;
  if (localizeFontEnable_ && font.IsNeedLocalizeScale()) font.SetSize(font.GetLocalizeScale());
  Pass(*this, font).Run();
  overArea_ = IsOverArea();
}

}  // namespace orvo
