/*
 * Keeps the text as two strings, one on each side of the caret, so that moving the caret moves
 * characters from one to the other. Events enter through HandleEvent: typed text goes to Insert,
 * key presses to HandleKey, and the input method's composition stays apart until it is committed.
 * While allSelected_ is set, the next edit replaces both strings. Draw joins the strings around
 * the composition and tells the input method where the caret is.
 */
#include "desktop/device/text_field.h"

#include <SDL.h>

#include "engine/core/utf.h"
#include "engine/system/clock.h"
#include "framework/base/text/string_ex.h"

namespace desktop {
namespace {

using namespace orvo;

constexpr int BLINK_MILLIS = 500;
constexpr char32_t DELETE_CHARACTER = 0x7F;
constexpr uint32_t SELECTION_COLOR = 0xFFB4D5FE;

std::string ClipboardText() {
  char* text = SDL_GetClipboardText();
  // The returned string is built before this runs, so the text is copied before SDL's buffer is
  // freed.
  ScopeExit release([&] { SDL_free(text); });
  return text ? text : "";
}

}  // namespace

bool TextField::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_TEXTEDITING: composition_ = event.edit.text; return true;
    case SDL_TEXTINPUT:
      // Committed text ends the composition. Left in place, it would make the key presses that
      // follow count as the input method's.
      composition_.clear();
      Insert(event.text.text);
      return true;
    case SDL_KEYDOWN:
      // While the input method composes, Enter and Escape are its own.
      return !composition_.empty() ||
             HandleKey(event.key.keysym.sym, event.key.keysym.mod & KMOD_CTRL);
    default: return false;
  }
}

bool TextField::HandleKey(int key, bool control) {
  if (control && key == SDLK_a) {
    // Empty text cannot be selected, so the flag stays off.
    allSelected_ = !Text().empty();
    return true;
  }
  if (control && key == SDLK_v) Insert(ClipboardText());
  if (allSelected_ && TakeSelection(key)) return true;

  switch (key) {
    case SDLK_BACKSPACE: control ? beforeCaret_.clear() : void(TakeBeforeCaret()); return true;
    case SDLK_DELETE: TakeAfterCaret(); return true;
    case SDLK_LEFT: afterCaret_.insert(0, TakeBeforeCaret()); return true;
    case SDLK_RIGHT: beforeCaret_ += TakeAfterCaret(); return true;
    case SDLK_HOME: afterCaret_.insert(0, std::exchange(beforeCaret_, "")); return true;
    case SDLK_END: beforeCaret_ += std::exchange(afterCaret_, ""); return true;
    // A space arrives as SDL_TEXTINPUT. Its key press is claimed here only so that the caller does
    // not act on it as well.
    default: return key == SDLK_SPACE;
  }
}

// With the whole text selected, deleting or typing replaces it and an arrow ends the selection.
bool TextField::TakeSelection(int key) {
  allSelected_ = false;
  switch (key) {
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
      beforeCaret_.clear();
      afterCaret_.clear();
      return true;
    case SDLK_LEFT:
    case SDLK_HOME: afterCaret_ = std::exchange(beforeCaret_, "") + afterCaret_; return true;
    case SDLK_RIGHT:
    case SDLK_END: beforeCaret_ += std::exchange(afterCaret_, ""); return true;
    default: allSelected_ = true; return false;
  }
}

void TextField::Insert(std::string_view text) {
  if (allSelected_ && !text.empty()) {
    allSelected_ = false;
    beforeCaret_.clear();
    afterCaret_.clear();
  }
  while (!text.empty()) {
    const char32_t character = engine::TakeCharacter(text);
    // Pasted line breaks and tabs are dropped, which keeps the field to one line: "a", a line
    // break and "b" give "ab".
    if (character < U' ' || character == DELETE_CHARACTER) continue;
    // The first character that does not fit ends the insertion. With a limit of 5 and 4 units
    // there, one of two units is refused.
    if (maxLength_ > 0 && StringEx::Length(Text()) + engine::Utf16Length(character) > maxLength_) {
      return;
    }
    engine::AppendUtf8(beforeCaret_, character);
  }
}

std::string TextField::TakeBeforeCaret() {
  // UTF-8 bytes after a character's first have the form 10xxxxxx. For C3 A9 the loop takes A9,
  // goes on because it is such a byte, and stops after C3.
  const auto isTrailingByte = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::string character;
  while (!beforeCaret_.empty() && (character.empty() || isTrailingByte(character.front()))) {
    character.insert(character.begin(), beforeCaret_.back());
    beforeCaret_.pop_back();
  }
  return character;
}

std::string TextField::TakeAfterCaret() {
  std::string character;
  std::string_view rest = afterCaret_;
  if (!rest.empty()) engine::AppendUtf8(character, engine::TakeCharacter(rest));
  // The view points into afterCaret_, so the rest is copied out before the assignment overwrites
  // it.
  afterCaret_ = std::string(rest);
  return character;
}

void TextField::Draw(const Painter& painter, Rect area, TextStyle style) const {
  const int line = painter.Scaled(2);
  const int composedFrom = Painter::Width(beforeCaret_, style.size);
  // In an area 200 wide, with a line of 2 and the caret at 250, the corner moves 52 to the left
  // and the caret ends at the right edge.
  const int caret = composedFrom + Painter::Width(composition_, style.size);
  // A long text slides left to keep the caret in view.
  const Point corner{area.x + std::min(0, area.width - line - caret),
                     area.Center().y - style.size / 2};

  const std::string shown = beforeCaret_ + composition_ + afterCaret_;
  if (allSelected_) {
    painter.Fill({corner.x, corner.y, Painter::Width(shown, style.size), style.size},
                 SELECTION_COLOR);
  }
  painter.Text(shown, corner, style, area);
  painter.Fill({corner.x + composedFrom, corner.y + style.size + line, caret - composedFrom, line},
               style.color);
  // Shown from 0 to 499 ms, hidden from 500 to 999, and so on by the clock.
  if (engine::Clock::NowMillis() / BLINK_MILLIS % 2 == 0) {
    painter.Fill({corner.x + caret, corner.y, line, style.size}, style.color);
  }

  SDL_Rect candidatesBelow{corner.x + caret, area.y, line, area.height};
  SDL_SetTextInputRect(&candidatesBelow);
}

}  // namespace desktop
