// The guild's bulletin: one text that the leader and co-leaders write for every member. Opening it fetches it (at once
// while it is unread, else at most once a minute) and marks it read; an officer edits it in a panel of its own. The
// text is another player's: drawn literally, in the panel and in the editor.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/model/guild_steps.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;
class PopUpMessagePresenter;
class ScrollView;

class BulletinView : public UIViewBase {
 public:
  void SetContent(const std::string& content, bool canModify);
  void SetTitle(const std::string& title) { title_->SetText(title); }
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnModifyButtonClick(Callback<> action) { modifyButton_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> content_{this, "content"};
  Child<Object> empty_{this, "empty"};
  Child<ScrollView> contentTransform_{this, "scroll"};
  Child<UIButtonView> closeButton_{this, "close"};
  Child<UIButtonView> modifyButton_{this, "modify"};
};

// At most 500 characters. The buttons' labels follow the language from the template.
class BulletinModifyView : public UIViewBase {
 public:
  void SetLocalizationText(const std::string& title, const std::string& pleaseInput);
  void SetContent(const std::string& content) { content_->SetText(content); }
  void RegisterOnConfirmButtonClick(Callback<const std::string&> action) { onConfirm_ = std::move(action); }
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UIInputView> content_{this, "input"};
  Child<UIButtonView> closeButton_{this, "close"};
  Child<UIButtonView> confirmButton_{this, "confirm"};
  Callback<const std::string&> onConfirm_;
};

class BulletinPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void RegisterOnModifyButtonClick(Callback<> action) { bulletinView_->RegisterOnModifyButtonClick(std::move(action)); }

 private:
  Inject<BulletinView> bulletinView_;
  Inject<GuildParser> guildParser_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<BulletinLocalModel> bulletinLocalModel_;
  Inject<GuildLocalModel> guildLocalModel_;
};

class BulletinHandler {
 public:
  void OpenPanel();
  // After an edit: always asks the server.
  void ReOpenPanel();
  void RegisterOnNeedRefreshBulletinRedDot(Callback<> action) { onNeedRefreshBulletinRedDot_ = std::move(action); }

 private:
  void Show_();

  Inject<BulletinPresenter> bulletinPresenter_;
  Inject<BulletinTxtModel> bulletinTxtModel_;
  Inject<GetGuildBulletinQueueCommand> getGuildBulletinQueueCommand_;
  Callback<> onNeedRefreshBulletinRedDot_;
};

class BulletinModifyPresenter {
 public:
  void SetUp();
  // (the text, whether it differs from the one the panel opened with)
  void OpenPanel(Callback<const std::string&, bool> onConfirm);
  void ClosePanel();

 private:
  Inject<BulletinModifyView> bulletinModifyView_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<BulletinLocalModel> bulletinLocalModel_;
  std::string recordBulletin_;
};

class BulletinModifyHandler {
 public:
  void OpenPanel();
  void ClosePanel();
  void RegisterOnModifySuccess(Callback<> action) { onModifySuccess_ = std::move(action); }

 private:
  void OnConfirm_(const std::string& bulletin, bool needRefresh);

  Inject<BulletinModifyPresenter> bulletinModifyPresenter_;
  Inject<SetGuildBulletinQueueCommand> setGuildBulletinQueueCommand_;
  Inject<PopUpMessagePresenter> popUpMessagePresenter_;
  Inject<BulletinTxtModel> bulletinTxtModel_;
  Callback<> onModifySuccess_;
};

class BulletinFacade {
 public:
  void SetUp();
  void OpenPanel() { bulletinHandler_->OpenPanel(); }
  void ClosePanel();
  void RegisterOnNeedRefreshBulletinRedDot(Callback<> action) {
    bulletinHandler_->RegisterOnNeedRefreshBulletinRedDot(std::move(action));
  }

 private:
  Inject<BulletinHandler> bulletinHandler_;
  Inject<BulletinModifyHandler> bulletinModifyHandler_;
  Inject<BulletinPresenter> bulletinPresenter_;
  Inject<BulletinModifyPresenter> bulletinModifyPresenter_;
};

}  // namespace zandrel
