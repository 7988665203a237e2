/*
 * Runs the choice of a language as a chain of prompts: the list, and from it a text prompt for a
 * pack's address or a template's language. The constructor opens the first prompt; after that Poll
 * reads each answer and either opens the next prompt or packs the result. Whether the current
 * prompt has a field tells Poll which step it is in.
 */
#include "desktop/device/language_panel.h"

#include "framework/locale/translate.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/device/string_list.h"

namespace desktop {
namespace {

using namespace orvo;

constexpr int DOWNLOAD = OrvoPlugin::LANGUAGE_PANEL_CUSTOM_PACK;
constexpr int TEMPLATE = OrvoPlugin::LANGUAGE_PANEL_TEMPLATE;
constexpr int CANCEL = std::numeric_limits<int>::min();

}  // namespace

LanguagePanel::LanguagePanel(PromptOverlay& overlay, LanguagePanelRequest request)
    : overlay_(overlay), request_(std::move(request)) {
  if (request_.mode == LanguagePanelRequest::MODE_DOWNLOAD_FAILED) {
    OpenTextPrompt(DOWNLOAD, LT("下载失败，请确认语言包的网址。"));
  } else {
    OpenList();
  }
}

void LanguagePanel::OpenList() {
  Prompt list{.title = LT("选择语言"), .stacked = true};
  for (const std::string& language : request_.languages) {
    // A language's code is its index, so the languages go in before the other choices: the third
    // one answers 2.
    list.buttons.push_back({language, list.buttons.Length()});
  }
  if (request_.languages.HasIndex(request_.index)) list.focus = request_.index;

  list.buttons.push_back({LT("下载语言包"), DOWNLOAD});
  if (request_.mode != LanguagePanelRequest::MODE_NO_TEMPLATES) {
    list.buttons.push_back({LT("制作翻译模板"), TEMPLATE});
    list.buttons.push_back({LT("关于语言包"), OrvoPlugin::LANGUAGE_PANEL_WEB_PAGE});
  }
  // Last, because Escape answers with the last button's code.
  list.buttons.push_back({LT("取消"), CANCEL});
  prompt_ = overlay_.Open(std::move(list));
}

void LanguagePanel::OpenTextPrompt(int choice, const std::string& message) {
  const bool download = choice == DOWNLOAD;
  prompt_ = overlay_.Open({.title = LT(download ? "下载语言包" : "制作翻译模板"),
                           .message = message,
                           .field = TextField(download ? request_.customPackLocation : "en", 0),
                           .buttons = {{LT("确定"), choice}, {LT("取消"), CANCEL}}});
}

bool LanguagePanel::Poll() {
  const Prompt& prompt = *prompt_;
  if (result_ || !prompt.answer) return result_.has_value();

  const int answer = *prompt.answer;
  const std::string text = prompt.field ? prompt.field->Text() : "";
  // Each branch opens at most one prompt, and reads nothing of this one after that.
  if (prompt.field && answer == CANCEL) {
    // Cancelling a text prompt goes back to the list, while cancelling the list ends the panel.
    OpenList();
  } else if (!prompt.field && answer == DOWNLOAD) {
    OpenTextPrompt(answer, LT("请输入语言包的网址。"));
  } else if (!prompt.field && answer == TEMPLATE) {
    OpenTextPrompt(answer, LT("请输入原文的语言代码（ja 或 en）。"));
  } else {
    // The third language gives "2" and an empty text, a confirmed text prompt its choice and what
    // was typed, a cancelled list a null choice.
    const auto chosen = answer == CANCEL ? std::nullopt : std::optional(std::to_string(answer));
    result_ = native::StringUtil::Pack({chosen, text});
  }
  return result_.has_value();
}

}  // namespace desktop
