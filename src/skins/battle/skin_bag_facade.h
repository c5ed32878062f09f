// The bag's skin page. `SkinTagsFacade` is what the bag's tab opens and closes; each tag opens one kind's page, which
// keeps itself current: an owned skin that runs out, or a period of skins to be had that starts or ends, rebuilds it
// within a second.
#pragma once

#include "skins/battle/skin_tag_type.h"
#include "skins/model/skin_steps.h"

namespace zandrel {

class DialogObserver;
class PokerSkinBagPresenter;
class PokerSkinBuilder;
class ScrollingScreenPresenter;
class SkillBoardSkinBagPresenter;
class SkillBoardSkinBuilder;
class SkinTagsView;

class SkinTagsFacade {
 public:
  void SetUp();
  void RegisterOnClosePanel(Callback<> action) { onClose_ = std::move(action); }
  void RegisterOnSwitchTags(Callback<SkinTagType> action) { onSwitchTags_ = std::move(action); }
  // Back at the tag chosen last.
  void OpenPanel();
  void ClosePanel();
  // The dots of the tags, from the tips files.
  void RefreshTagHints();
  bool HasAnyHint() const;

 private:
  void SwitchTags_(SkinTagType type);

  Inject<SkinTagsView> view_;
  Inject<PokerSkinTipsTxtModel> pokerTips_;
  Inject<SkillBoardSkinTipsTxtModel> boardTips_;
  SkinTagType skinType_ = SkinTagType::Poker;
  Callback<SkinTagType> onSwitchTags_;
  Callback<> onClose_;
};

struct PokerSkinKind {
  using Presenter = PokerSkinBagPresenter;
  using Builder = PokerSkinBuilder;
  using GetObtainWays = GetPokerSkinObtainWayDefineQueueCommand;
  using GetInfo = GetPokerSkinInfoQueueCommand;
  using Switch = SwitchPokerSkinQueueCommand;
  static constexpr const char* kSwitchFailedLog = "SwitchPokerSkin Failed Switch skinID ";
};

struct SkillBoardSkinKind {
  using Presenter = SkillBoardSkinBagPresenter;
  using Builder = SkillBoardSkinBuilder;
  using GetObtainWays = GetSkillBoardSkinObtainWayDefineQueueCommand;
  using GetInfo = GetSkillBoardSkinInfoQueueCommand;
  using Switch = SwitchSkillBoardSkinQueueCommand;
  static constexpr const char* kSwitchFailedLog = "SwitchSkillBoardSkin Failed Switch skinID ";
};

// Fetches what a page shows: the periods at the first entry and after each day change, the owned skins when one ran
// out; and puts a skin on.
template <class Kind>
class BattleSkinBagFacade {
 public:
  void RegisterOnRefreshTips(Callback<> action);
  void FirstTimeEnterLobby();
  void SetNewDay();
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime);
  // Once the battle skins are read again, as after a switch whose answer went unheard: an open page shows the skin in
  // use as the server holds it, at once while the bag's page is in sight, else as it next comes into sight.
  void ShowAsRead();

 private:
  void RedrawIfActive_();
  void Show_(bool scrollToStart);
  void UseSkin_(int skinId);

  Inject<typename Kind::Presenter> presenter_;
  Inject<typename Kind::GetObtainWays> getObtainWays_;
  Inject<typename Kind::GetInfo> getInfo_;
  Inject<typename Kind::Switch> switch_;
  Inject<DialogObserver> dialogs_;
  Inject<ScrollingScreenPresenter> pages_;
  QueuedCommandSequenceTrigger chain_;
  bool isNewDay_ = false;
};

using PokerSkinBagFacade = BattleSkinBagFacade<PokerSkinKind>;
using SkillBoardSkinBagFacade = BattleSkinBagFacade<SkillBoardSkinKind>;

}  // namespace zandrel
