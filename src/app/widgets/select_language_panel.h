// The language panel, as the first start, the login page and the settings open it. A change restarts at the login
// scene, once what it needs is done: until then the language stays as it was.
#pragma once

#include "app/model/downloaded_sprites.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/localization/language.h"
#include "framework/view/view_factory.h"
#include "net/protocols/account/login.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class NetworkConnectionPresenter;
class PlayerGameSettingSelectLanguageView;

struct OpenSelectLanguagePanelData {
  bool EnableCloseButton = true;
  bool NeedDoubleCheck = true;
};

class PlayerGameSettingSelectLanguagePresenter {
 public:
  void OpenPanel(OpenSelectLanguagePanelData data = {});
  // For the next closing only. A change of language doesn't close the panel: it goes with the scene.
  void RegisterOnPanelCloseEvent(Callback<> onClose) { onPanelCloseEvent_ = std::move(onClose); }

 private:
  void Select_(Language language);
  void Confirm_(bool needDoubleCheck);
  void RecordLanguage_();
  void ChangeLanguage_();
  void Close_();

  Inject<ILazyViewFactory<PlayerGameSettingSelectLanguageView>> view_;
  Inject<LanguageLocalTxtModel> record_;
  Inject<AccountInfo> account_;
  Inject<UpdatePlayerLangCommand> updateLang_;
  Inject<GetSpriteProtocolModel> sprites_;
  Inject<DialogObserver> dialogs_;
  Inject<NetworkConnectionPresenter> connection_;
  Inject<SwitchSceneObserver> scenes_;
  Language selectingLanguage_ = Language::None;
  Callback<> onPanelCloseEvent_;
};

}  // namespace zandrel
