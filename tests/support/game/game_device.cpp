/*
 * Answers the game's dialogs, panels and saves from a script and records what the player would
 * have been shown. With prompts off, an answer is taken from its queue and returned at once. With
 * prompts on, the answer is planned first and the desktop's own prompt is opened; WatchWindow then
 * looks at each picture presented and, once the prompt is visible or has been waited for long
 * enough, Answer sends SDL key events to it. Writes to the saves first pass the hooks that can
 * make them fail.
 */
#include "support/game/game_device.h"

#include <SDL.h>

#include "engine/gpu/frame.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "framework/app/dialog.h"
#include "framework/platform/device/string_list.h"
#include "support/game/prompt_check.h"

namespace support {
namespace {

// A prompt must reach the window within so many pictures; the first may still be on its way.
constexpr int PICTURES_TO_SHOW = 3;

// SDL copies the event into its queue, so the address of a parameter is enough.
void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key, uint16_t modifiers = KMOD_NONE) {
  Push({.key = {
            .type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = modifiers}}});
  Push({.key = {
            .type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = key, .mod = modifiers}}});
}

// In pieces that the event's buffer holds, never splitting a character.
void PushText(std::string_view text) {
  constexpr std::size_t ROOM = sizeof SDL_TextInputEvent::text - 1;
  while (!text.empty()) {
    // If the cut falls inside a UTF-8 character, it moves back to where that character begins.
    // With 31 bytes of room and a three-byte character starting at byte 30, this piece takes 30
    // bytes and the character opens the next one.
    std::size_t length = std::min(text.size(), ROOM);
    while (length < text.size() && (text[length] & 0xC0) == 0x80) --length;
    // The rest of the event is zeroed, which ends the copied text with a null.
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    text.substr(0, length).copy(event.text.text, length);
    Push(event);
    text.remove_prefix(length);
  }
}

// An empty script is no error: the fallback stands in. The value is moved out first, since
// pop_front destroys the element.
template <class T>
T TakeNext(std::deque<T>& script, T fallback) {
  if (script.empty()) return fallback;
  T next = std::move(script.front());
  script.pop_front();
  return next;
}

}  // namespace

// Leaves the prompt mode and its open plans alone; those belong to ShowPrompts.
void ScriptedDevice::Reset() {
  unseenPrompts.clear();
  dialogAnswers.clear();
  typedTexts.clear();
  failWrites = false;
  beforeWrite = nullptr;
  dialogs.clear();
  dialogPreselected.clear();
  toasts.clear();
  openedUrls.clear();
  mails.clear();
  languageAnswers.clear();
  languagePanels.clear();
}

// Switching either way drops the plans and the watched prompt, so nothing planned in one mode is
// answered in the other. Passing no function ends the watching.
void ScriptedDevice::ShowPrompts(bool show) {
  showPrompts_ = show;
  plans_.clear();
  watched_ = nullptr;
  engine::MainLoop::WatchPresents(show ? std::function<void()>([this] { WatchWindow(); })
                                       : nullptr);
}

// Kinds below TYPE_YES_NO count as notices and fall back to OK, the others to No. The dialog is
// recorded in both modes.
int ScriptedDevice::ShowDialog(int kind, const std::string& title, const std::string& message,
                               const std::optional<std::string>& buttons, int preselected) {
  dialogs.push_back(title + ": " + message);
  dialogPreselected.push_back(preselected);
  const int answer =
      TakeNext<int>(dialogAnswers, kind < orvo::Dialog::TYPE_YES_NO ? orvo::Dialog::BUTTON_OK
                                                                    : orvo::Dialog::BUTTON_NO);
  if (!showPrompts_) return answer;

  // Planned before the desktop's dialog opens, because that call waits for the answer the watcher
  // will give.
  Plan({.button = answer});
  return DesktopDevice::ShowDialog(kind, title, message, buttons, preselected);
}

// A scripted entry without text stands for cancelling, and the original text comes back.
std::string ScriptedDevice::ImeOnBlock(const std::string& text, int displayMode, int inputMode) {
  dialogs.push_back(text);
  const std::optional<std::string> typed = TakeNext(typedTexts, {text});
  if (!showPrompts_) return typed.value_or(text);

  Plan({.text = typed});
  return DesktopDevice::ImeOnBlock(text, displayMode, inputMode);
}

// Cancelling packs no button together with the unchanged text; confirming packs the positive
// button with the typed one.
orvo::PackedStrings ScriptedDevice::ShowInputPanel(const orvo::InputPanelRequest& request) {
  const std::optional<std::string> typed = TakeNext(typedTexts, {request.text});
  if (showPrompts_) {
    Plan({.text = typed});
    return DesktopDevice::ShowInputPanel(request);
  }
  if (!typed) return orvo::native::StringUtil::Pack({std::nullopt, request.text});
  return orvo::native::StringUtil::Pack({request.positive, typed});
}

// With prompts off, the answer is worked out here and kept in panelResult_ until
// GetInputPanelResult asks for it, so the panel counts as finished straight away.
void ScriptedDevice::StartInputPanel(const orvo::InputPanelRequest& request) {
  if (!showPrompts_) {
    panelResult_ = ShowInputPanel(request);
    return;
  }
  Plan({.text = TakeNext(typedTexts, {request.text})});
  DesktopDevice::StartInputPanel(request);
}

bool ScriptedDevice::IsInputPanelFinish() {
  return !showPrompts_ || DesktopDevice::IsInputPanelFinish();
}

orvo::PackedStrings ScriptedDevice::GetInputPanelResult() {
  return showPrompts_ ? DesktopDevice::GetInputPanelResult() : panelResult_;
}

void ScriptedDevice::Plan(PlannedAnswer answer) {
  plans_.push_back(std::move(answer));
}

// Runs when a picture has reached the window, before it is shown.
void ScriptedDevice::WatchWindow() {
  const orvo::Shared<desktop::Prompt> prompt = Overlay().Top();
  if (!prompt || (prompt == watched_ && answered_)) return;
  // A different prompt on top starts its own count of pictures.
  if (prompt != watched_) {
    watched_ = prompt;
    unseenPictures_ = 0;
    answered_ = false;
  }

  const engine::Window& window = *engine::Window::Current();
  const bool shown = ShowsPrompt(engine::gpu::ReadWindow(window.Width(), window.Height()),
                                 engine::gpu::ReadScreen());
  // With a limit of 3, the first two pictures that lack the prompt are let pass; the third has it
  // noted as unseen and answered anyway.
  if (!shown && ++unseenPictures_ < PICTURES_TO_SHOW) return;

  if (!shown) unseenPrompts.push_back(prompt->title + ": " + prompt->message);
  Answer(*prompt);
  // Keeps later pictures of the same prompt from sending the keys a second time.
  answered_ = true;
}

// With the keys, as a player would: the events are taken in the next frame.
void ScriptedDevice::Answer(const desktop::Prompt& prompt) {
  // The top prompt's plan is the last one. If there is none, the defaults apply: button 0, or no
  // text, which cancels a panel.
  PlannedAnswer plan;
  if (!plans_.empty()) {
    plan = std::move(plans_.back());
    plans_.pop_back();
  }

  if (prompt.field) {
    if (!plan.text) return PushKey(SDLK_ESCAPE);
    // Selects the old text so that the new one replaces it. Typing an empty text would leave the
    // selection as it was, hence the backspace.
    PushKey(SDLK_a, KMOD_LCTRL);
    plan.text->empty() ? PushKey(SDLK_BACKSPACE) : PushText(*plan.text);
    return PushKey(SDLK_RETURN);
  }

  const int count = prompt.buttons.Length();
  const auto wanted =
      std::ranges::find(prompt.buttons, plan.button, &desktop::Prompt::Button::code);
  // A button the prompt does not have falls back to its last one.
  const int target = wanted == prompt.buttons.end()
                         ? count - 1
                         : static_cast<int>(wanted - prompt.buttons.begin());
  // The focus only moves right and wraps round: with three buttons, from index 2 to index 0 is (0
  // - 2 + 3) % 3 = 1 press.
  for (int step = 0; step < (target - prompt.focus + count) % count; ++step) PushKey(SDLK_RIGHT);
  PushKey(SDLK_RETURN);
}

// Not shown even with prompts on. The result shares panelResult_ with the text panel, so the later
// of the two replaces the earlier.
void ScriptedDevice::StartLanguagePanel(const orvo::LanguagePanelRequest& request) {
  languagePanels.push_back(request);
  const auto [choice, text] = TakeNext(languageAnswers, {std::nullopt, ""});
  panelResult_ = orvo::native::StringUtil::Pack({choice, text});
}

void ScriptedDevice::ShowToast(const std::string& text, int /*duration*/) {
  toasts.push_back(text);
}

void ScriptedDevice::LaunchMailer(const std::string& subject, const std::string& text) {
  mails.push_back(subject + ": " + text);
}

// The hook comes first, so if it throws or ends the process, this record has not been stored.
void ScriptedDevice::PutPreference(const std::string& key, orvo::ByteView data) {
  if (beforeWrite) beforeWrite();
  if (failWrites) throw orvo::DiskFullException("database or disk is full");
  DesktopDevice::PutPreference(key, data);
}

// `failWrites` does not touch removals or commits; only the hook can stop them.
void ScriptedDevice::RemovePreference(const std::string& key) {
  if (beforeWrite) beforeWrite();
  DesktopDevice::RemovePreference(key);
}

void ScriptedDevice::CommitPreferenceTransaction() {
  if (beforeWrite) beforeWrite();
  DesktopDevice::CommitPreferenceTransaction();
}

}  // namespace support
