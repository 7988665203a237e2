/*
 * Offers the known language packs in the device's panel and carries out the player's answer. The
 * first Update opens the panel, later ones poll it, and once it is finished the answer goes
 * through Act and the screen pops. Downloading and template making run in an HttpForm, whose
 * methods share their data through shared pointers because this screen is already closing. The
 * static half draws the button that opens the screen and keeps the callback that SwitchTo runs
 * after a change.
 */
#include "game/online/screens/language_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/io/codecs.h"
#include "framework/io/http.h"
#include "framework/io/storage.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/service/orvo_base.h"
#include "game/menus/sub_form.h"
#include "game/online/screens/http_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

constexpr int SEB_LANGUAGE_BUTTON = 0;  // of the framework's own resources
constexpr int BUTTON_VALUE = 20160614;
constexpr int BUTTON_INSET = 20;

std::optional<OfferedPack> StoredCustomPack() {
  try {
    const std::optional<std::string> location = Language::GetCustomLanguagePackLocation();
    const std::optional<Bytes> data =
        Storage::Read(Storage::MEDIA_FILES, Language::CUSTOM_PACK_COPY);
    // The pack is offered only when both its location and its stored copy exist: the copy supplies
    // the title, the location becomes the file that SwitchTo is given.
    if (!location || !data) return std::nullopt;

    const LanguagePackInfo info = Language::GetLanguagePackInfo(*data);
    // A title "A" by author "B" is listed as "A@B"; without an author the title stands alone.
    return OfferedPack{info.Author.empty() ? info.Title : info.Title + "@" + info.Author,
                       *location};
  } catch (const std::exception& error) {
    // A copy that cannot be read counts as no custom pack, so the panel still opens with the
    // others.
    Log::Info(error);
    return std::nullopt;
  }
}

// The end bit is tested before the centre bit, and neither means the near edge. For a length of
// 240 the results are 220, 120 and 20.
int Place(int anchor, int centerBit, int endBit, int length) {
  if (anchor & endBit) return length - BUTTON_INSET;
  return anchor & centerBit ? length / 2 : BUTTON_INSET;
}

void WarnOnceOfPlainTextLayout() {
  static bool warned = false;
  // The order matters: outside debug the flag is never touched, and in debug the first call sets
  // it whatever the layout setting is, so the setting is looked at once only.
  if (!Config::DEBUG || std::exchange(warned, true) || Graphics::IsAutoTextLayout()) return;
  OrvoPlugin::ShowToast(
      "自動テキストレイアウトが無効になっています。\n"
      "Graphics.SetAutoTextLayout() を使って有効にする事を推奨します。");
}

}  // namespace

bool LanguageForm::Init() {
  MyFormBase::Init();
  // Only the normal mode is replaced, so a screen reopened after a failed download keeps its own
  // mode.
  if (mode_ == LanguagePanelRequest::MODE_NORMAL && !Language::IsLanguageCreate()) {
    mode_ = LanguagePanelRequest::MODE_NO_TEMPLATES;
  }
  return true;
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  // The exchange makes this branch run once; polling begins with the next Update.
  if (!std::exchange(start_, true)) {
    OpenPanel();
    return true;
  }
  if (!OrvoPlugin::IsLanguagePanelFinish()) return true;

  const PanelResult result = OrvoPlugin::GetLanguagePanelResult();
  // Without a first value the player chose nothing, and the screen just closes. The second value
  // is the text that goes with the choice, such as a typed address.
  if (const std::optional<std::string>& choice = result[0]) {
    Act(JInteger::ParseInt(*choice), result[1].value_or(""));
  }
  return Pop();
}

void LanguageForm::OpenPanel() {
  languages_ = Language::GetSystemLanguagePackFiles();
  // The custom pack goes last, and the request lists the titles in this same order, so an index
  // from the panel fits languages_ directly.
  if (const std::optional<OfferedPack> custom = StoredCustomPack()) languages_.push_back(*custom);
  // The address is static and outlives the screen: one typed earlier wins over the stored
  // location.
  if (!langDownloadUrl_) langDownloadUrl_ = Language::GetCustomLanguagePackLocation();

  LanguagePanelRequest request{.customPackLocation = langDownloadUrl_.value_or(""), .mode = mode_};
  for (const OfferedPack& pack : languages_) {
    // The length before the push is the index this pack is about to get: if the third pack is the
    // current one, the index is 2. Without a match the request keeps its default.
    if (pack.file == Language::GetLanguagePackFile()) request.index = request.languages.Length();
    request.languages.push_back(pack.title);
  }
  OrvoPlugin::StartLanguagePanel(request);
}

void LanguageForm::Act(int choice, const std::string& text) {
  // The named answers are compared first; only what remains is taken as an index into languages_.
  // Choosing the pack already in use does nothing.
  if (choice == OrvoPlugin::LANGUAGE_PANEL_CUSTOM_PACK) {
    Download(text);
  } else if (choice == OrvoPlugin::LANGUAGE_PANEL_TEMPLATE) {
    PublishTemplate(text == "ja");
  } else if (choice == OrvoPlugin::LANGUAGE_PANEL_WEB_PAGE) {
    Canvas::OpenBrowser(WithScheme(Settings::Current().siteHost) + "/language_pack_en.html");
  } else if (choice >= 0 && languages_[choice].file != Language::GetLanguagePackFile()) {
    SwitchTo(languages_[choice].file, std::nullopt);
  }
}

void LanguageForm::SwitchTo(const std::string& file, std::optional<Bytes> data) {
  // The callback runs only after a successful switch. It is the one stored when the button was
  // last drawn, since this function has no screen of its own to ask.
  if (Language::SetLanguagePack(file, std::move(data), true) && callback_) callback_();
}

void LanguageForm::Download(const std::string& url) {
  // Kept before the download starts, so that the panel reopened after a failure offers the same
  // address again.
  langDownloadUrl_ = url;
  // Written by fetch on the worker and read by apply on the UI thread, which HttpForm calls only
  // after the worker has ended.
  const Shared<Bytes> pack = MakeShared<Bytes>();
  const auto fetch = [url, pack](HttpForm&, HttpForm::ResultData&) { *pack = Http::Connect(url); };
  const auto apply = [url, pack](HttpForm& form, HttpForm::ResultData& result) {
    if (result.Succeed) return SwitchTo(url, *pack);
    // The new panel screen is pushed first and the error dialog over it, so the player reads the
    // error and then returns to the panel.
    form.formMan_->Push(MakeShared<LanguageForm>(LanguagePanelRequest::MODE_DOWNLOAD_FAILED));
    form.formMan_->Push(SubForm::MakeDialog(result.Error));
  };

  const Shared<HttpForm> request = MakeShared<HttpForm>(fetch, apply);
  // Otherwise HttpForm would show its own dialog on failure and never call apply, and the panel
  // would not reopen.
  request->ProcessError = false;
  Push(request);
}

// The service is sent the template only when it does not have this very one yet.
void LanguageForm::PublishTemplate(bool japanese) {
  const Shared<LangPackTemplate> made = MakeShared<LangPackTemplate>();
  const auto upload = [japanese, made](HttpForm&, HttpForm::ResultData&) {
    *made = Language::MakeLangPackTemplate(japanese, APPLI_VERSION);
    // The cast keeps the low 32 bits of the checksum; the check and the upload must send the same
    // value.
    const int hash = static_cast<int>(CRC64::GetValue(AsBytes(made->data)));
    if (OrvoBase::ConnectLangPackCheck(made->file, APPLI_VERSION, hash)) {
      OrvoBase::ConnectLangPackSet(made->file, APPLI_VERSION, hash, made->data);
    }
  };
  const auto showPage = [made](HttpForm&, HttpForm::ResultData&) {
    OrvoBase::ConnectLangPackWeb(made->file);
  };
  // ProcessError stays on here, so a failure ends in HttpForm's dialog and the page is not opened.
  Push(MakeShared<HttpForm>(upload, showPage));
}

void LanguageForm::DrawButton(Graphics& g, Callback switched, int anchor) {
  // The anchors refer to the whole view, so any origin set by the drawing screen is put aside
  // meanwhile.
  const OriginScope origin(g, 0, 0);
  DrawButton(g, Place(anchor, ANCHOR_CENTER, ANCHOR_RIGHT, view_->GetGameWidth()),
             Place(anchor, ANCHOR_MIDDLE, ANCHOR_BOTTOM, view_->GetGameHeight()),
             std::move(switched));
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, Callback switched) {
  if (!Language::IsLanguageSwitch()) return;
  // Stored on each draw, so the callback belongs to the screen that drew the button last.
  callback_ = std::move(switched);

  // The button is a picture of the framework's, and there is none without them.
  const Shared<ResourceManager> resources = IApplication::GetCurrentApp()->GetResource();
  if (!resources) return;
  const ResourceManager& pictures = *resources;
  {
    // While held, the button is drawn at 0.55 instead of 0.5 and tinted. The block ends both
    // scopes before the touch area is added in unscaled coordinates.
    const bool pressed = view_->CheckTouch(GameView::ID_DLGSEL, BUTTON_VALUE);
    const BlendModeScope light(g, pressed ? Graphics::BLEND_COLOR : Graphics::BLEND_NONE,
                               Graphics::GetColorOfRGB(255, 255, 255, 128));
    const MatrixScope size(g, Matrix::Scale(pressed ? 0.55f : 0.5f));
    pictures.DrawSeb(g, x, y, SEB_LANGUAGE_BUTTON);
  }

  const SpriteRecord sprite = *pictures.seb[SEB_LANGUAGE_BUTTON]->GetSprite(0, 0);
  // The picture appears at half size, so its offsets and size are halved too: a sprite 100 wide
  // gets an area 50 wide. The area does not grow with the pressed picture.
  GameView::AddTouch(g, GameView::ID_DLGSEL, x + sprite.transX / 2, y + sprite.transY / 2,
                     sprite.w / 2, sprite.h / 2, BUTTON_VALUE);
  WarnOnceOfPlainTextLayout();
}

bool LanguageForm::OnButtonTouch(const TouchEvent& event) {
  const TouchComponent& touched = *event.component;
  if (touched.id != GameView::ID_DLGSEL || touched.value != BUTTON_VALUE) return true;

  // Only the release opens the screen, but the button's other events are consumed as well.
  if (event.type == TouchEvent::TYPE_UP)
    FormManager::GetInstance().Push(MakeShared<LanguageForm>());
  return false;
}

}  // namespace game
