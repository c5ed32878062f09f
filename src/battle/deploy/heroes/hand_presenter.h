// The hand of heroes: which card is idle, selected or away on a row, and what each shows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/deploy/model/hero_rows.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleHeroCardSlotDataBuilder;
class BattleRoleTypeParser;
class DeployHeroCardView;
class DeploySingleHeroCardView;
class GameSoundPlayer;
class NewDealHeroAnimDataBuilder;
class RoundCountsParser;
class SelfDeployFinishedStateModel;
struct BattleHeroCardSlotData;
struct SingleHeroActivateSkillData;

enum class DeployHeroCardStatus { Idle, Selected, Blank };

class DeployHeroCardPresenter {
 public:
  // A spectator and a locked hero raise none of the clicks.
  Callback<int> OnSelect;
  Callback<> OnCancelSelect;
  Callback<int> OnDoubleClick;
  Callback<const HeroSlot&> OnPress;
  Callback<> OnPressUp;
  Callback<int> OnClickEvolve;

  void SetUp();
  void OnUpdate(float deltaTime);
  void Show();
  // Also drops the deal's callbacks that are still due.
  void Hide();
  bool IsShown() const;

  void SetHeroSlots(std::span<const HeroSlot> slots);
  const std::vector<HeroSlot>& GetHeroSlots() const { return currentHeroSlots_; }
  DispatchHeroData GetHeroByIndex(int index) const { return {At(currentHeroSlots_, index), index}; }
  void ResetHeroCardByEvolve(int index, const HeroCard& hero);
  void SetAllButtonEnable();
  void SetAllButtonDisable();
  // Cards without a record go dark.
  void SetSkillLight(std::span<const SingleHeroActivateSkillData> data);

  int GetSelectedIndex() const;  // Or kNoHeroIndex.
  bool CheckSlotStatusIsBlank(int index) const { return At(cardStatus_, index) == DeployHeroCardStatus::Blank; }
  void SelectHero(int index);
  void UnSelectIsSelectedHeroCard();
  void SetBlankStatus(int index);
  // The card flies back from its row.
  void TakeBack(int index, int fromRow);

  // The steps of the deal.
  void SetNewDealHeroIsBlank();
  void SetLastRoundCursedDirectly();
  void ShowNewDealHeroAnim(Callback<> onEnd);
  // Counts attacks and curses side by side.
  void StartNewRoundEffects(Callback<> onEnd);
  void StartNewRoundRevengeEffect();

  void SetCurrentAtkBuffDirectly();
  void SetCurrentCursedDirectly();
  void ChangedAtkByDeployingEvent();

 private:
  void ForEachHero_(const Callback<DeploySingleHeroCardView&, const BattleHeroCardSlotData&>& visit) const;
  bool TakesClicks_(int index) const;
  void OnClickCard_(int index);
  void OnEffectEnd_();

  Inject<DeployHeroCardView> view_;
  Inject<BattleHeroCardSlotDataBuilder> slotData_;
  Inject<NewDealHeroAnimDataBuilder> dealData_;
  Inject<BattleRoleTypeParser> role_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<GameSoundPlayer> sound_;
  Inject<RoundCountsParser> rounds_;
  EventInvoker timer_;
  std::vector<HeroSlot> currentHeroSlots_;
  std::array<DeployHeroCardStatus, kHandHeroCount> cardStatus_{};
  int runningEffects_ = 0;
  Callback<> onEffectsEnd_;
};

}  // namespace zandrel
