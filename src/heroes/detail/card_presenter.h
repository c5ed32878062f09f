// Fills a hero's card from its model, and steps its preview of higher levels.
#pragma once

#include "framework/view/view_factory.h"
#include "heroes/detail/card_model.h"
#include "heroes/detail/card_views.h"

namespace zandrel {

class CurrencyInfoParser;
class GameSoundPlayer;
class GetLobbyHeroProtocolModel;
class HeroAchievementParser;

class HeroCardDetailPresenter {
 public:
  // An entry without an action is hidden.
  void OpenPanel(OpenHeroCardDetailData openData, HeroCardDetailActions actions);
  // These do nothing unless the card is open.
  void ClosePanel();
  void RefreshPanel();  // Also ends the preview.
  void RefreshPanelAndPortrait();

 private:
  bool IsOpen_() const { return view_->IsViewActive() && !view_->IsLoading(); }
  void OnViewLoaded_();
  void PreviewLvUpStatus_();
  void SetData_();
  HeroCardDetailStatusViewData BuildStatus_() const;
  CharacterContentData BuildCard_() const;
  HeroCardDetailSideMenuSlotViewData BuildSideMenu_() const;
  HeroCardDetailHeroTransViewData BuildHeroTrans_() const;

  Inject<IAssetKeyViewFactory<HeroCardDetailView>> view_;
  Inject<HeroCardDetailLocalModel> model_;
  Inject<HeroCardDetailSkillBuilder> skills_;
  Inject<HeroCardDetailPreviewLvUpStatusParser> previews_;
  Inject<HeroLvUpButtonBuilder> lvUpButtons_;
  Inject<HeroParser> parser_;
  Inject<HeroInformationTable> table_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroAchievementParser> achievements_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<CurrencyInfoParser> currencies_;
  Inject<GameSoundPlayer> sounds_;
  HeroCardDetailActions actions_;
};

}  // namespace zandrel
