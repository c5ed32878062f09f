// The battle's own arranging screen with no link, clock or taps behind it: it changes only when a script says so.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "app/model/sides_and_rows.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneButtonView;
class ArcaneSettingTable;
class ArcaneParser;
class BattleBackgroundPresenter;
class DeployDeckCardView;
class DeployFinishButtonView;
class DeployHeroCardView;
class DeployPokerHelperView;
class DispatchHeroCardView;
class DisplayPokerDataBuilder;
class EachRowStatusDataBuilder;
class GameResultView;
class GreatClassEffectDataBuilder;
class OpponentInfoView;
class PlayerInfoViewBase;
class PokerCardSkinParser;
class RecommendDeckView;
class SelfInitiativeArcaneEffectView;
class SelfPlayerInfoView;
class Sprite;
struct BattleHeroCardSlotData;
struct GameResultDisplayData;
struct RecommendDeckSlotData;

struct TutorialPlayerInfo {
  int MaxHP = 0;
  int CurrentHP = 0;
  int MaxShield = 0;
  int CurrentShield = 0;
  int MaxPokerMana = 0;
  int CurrentPokerMana = 0;
};

class DeployCardTutorialView {
 public:
  static constexpr bool kAutoBind = true;

  // Makes the sixteen cards, which last as long as the scene. The battle's views must have been built.
  void SetUp();
  void Initialize();
  void Open();
  // Hides the result panel and the battlefield too.
  void Close();

  void SetIdentity(PlayerType side, std::string_view name, const Sprite& avatar);
  void SetPlayerInfo(PlayerType side, const TutorialPlayerInfo& info);

  // Cards that are on the table already glide to their new places. Those beyond the thirteenth lie beside the rows.
  void SetPokerCards(std::span<const PokerCard> cards);
  void FocusPokerCard(int cardIndex);
  void CancelPokerFocus();
  void SetRecommendDecks(std::span<const RecommendDeckSlotData> slots);

  void SetHandHeroCards(std::span<const BattleHeroCardSlotData> heroes);
  // The free rows light up, as they do for a player who has picked a hero.
  void FocusHandHeroCard(int handCardIndex);
  void DispatchHeroFromHand(int handCardIndex, const BattleHeroCardSlotData& hero);
  void SetFinishedDeployButton(bool enableClick);

  void SetArcaneButtonFullMana(int mana);
  void ClearMana();
  void PlayLaunchArcaneAnim(std::string_view caption);

  void OpenGameResultPanel(const GameResultDisplayData& data);

 private:
  PlayerInfoViewBase* PanelOf_(PlayerType side) const;
  void SetPartsVisible_(bool isVisible);
  void ShowCards_();

  Inject<BattleBackgroundPresenter> background_;
  Inject<SelfPlayerInfoView> selfPlayerInfoView_;
  Inject<OpponentInfoView> opponentInfoView_;
  Inject<DeployDeckCardView> deployDeckCardView_;
  Inject<DeployPokerHelperView> deployPokerHelperView_;
  Inject<RecommendDeckView> recommendDeckView_;
  Inject<DeployHeroCardView> handHeroViews_;
  Inject<DispatchHeroCardView> dispatchHeroViews_;
  Inject<DeployFinishButtonView> deployFinishButtonView_;
  Inject<SelfInitiativeArcaneEffectView> arcaneEffectView_;
  Inject<ArcaneButtonView> arcaneButtonView_;
  Inject<GameResultView> gameResultView_;
  Inject<PokerCardSkinParser> cardSkins_;
  Inject<DisplayPokerDataBuilder> displayData_;
  Inject<EachRowStatusDataBuilder> rowStatuses_;
  Inject<GreatClassEffectDataBuilder> greatClasses_;
  Inject<ArcaneParser> arcanes_;
  Inject<ArcaneSettingTable> arcaneIcons_;
  std::vector<PokerCard> cards_;
  std::array<bool, kRowCount> isRowTaken_{};
};

}  // namespace zandrel
