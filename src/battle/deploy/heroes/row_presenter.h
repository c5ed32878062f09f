// The heroes on the rows: keeps their model and their slots in step, and reports the touches. It decides nothing.
#pragma once

#include <span>

#include "battle/deploy/model/hero_rows.h"
#include "battle/hud/buffs/buff_icon_tables.h"
#include "engine/base/callback.h"

namespace zandrel {

class BattleHeroCardSlotDataBuilder;
class BattleRoleTypeParser;
class DispatchHeroCardView;
class GameSoundPlayer;
class SelfDeployFinishedStateModel;
struct BattleHeroCardSlotData;
struct SingleHeroActivateSkillData;

class DispatchHeroCardPresenter {
 public:
  // The numbers are rows. A spectator raises none of the clicks on heroes, and a mad hero cannot be cleared.
  Callback<int> OnSelect;
  Callback<> OnCancelSelect;
  Callback<int> OnClear;
  Callback<int> OnClickWaitingSlot;
  Callback<const HeroSlot&> OnPress;
  Callback<> OnPressUp;
  Callback<int> OnClickEvolve;
  Callback<RowType> OnClickPosBuffIcon;

  void SetUp();
  void OnUpdate(float deltaTime);

  // The attack counts up or down by the row's factors.
  void SetHero(int row, DispatchHeroData hero);
  void ClearDispatchHero(int row);
  void ClearAllDispatchHero();
  // Either row may be blank. The heroes fly across.
  void SwitchHeroCard(int row, int otherRow);
  void ResetHeroCardByEvolve(int row, DispatchHeroData hero);
  void PlayMoveHeroCardFromDeployAnim(int targetRow, int heroDeployIndex);
  void PlayMoveHeroCardFromDispatch(int targetRow, int fromRow);

  void SetBlankButtonIsWaitingHero() { SetBlankRowsWaiting_(true); }
  void CancelWaitingHero() { SetBlankRowsWaiting_(false); }
  void SetUsedHeroToSelectedState(int row);
  void UnSelectIsSelectedHeroCard();
  void SetAllButtonEnable();
  void SetAllButtonDisable();

  // A factor above 1 shows the buff effect, one below it the nerf effect.
  void ChangedAtkByDeployingEvent(float thisEffectMulti);
  void RefreshCurrentAtkDirectly(int ignoreRow = DispatchHeroCardModel::kNoRow);
  void SetRowMultiIcon(std::span<const float> rowsMulti);
  void RefreshPosBuffFromServer();

  // Rows without a record go dark.
  void SetSkillLight(std::span<const SingleHeroActivateSkillData> data);
  void SetWaitingStateSkillLight(const SingleHeroActivateSkillData& data);
  void SetLockedSkillEffectActive(int row, bool active);

 private:
  BattleHeroCardSlotData DataOf_(int row) const;
  void SetBlankRowsWaiting_(bool isWaiting);
  void OnClickHero_(int row);
  void OnClearHero_(int row);

  Inject<DispatchHeroCardModel> model_;
  Inject<DispatchHeroCardView> view_;
  Inject<BattleHeroCardSlotDataBuilder> slotData_;
  Inject<DeployOnHandHeroParser> onHand_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleRoleTypeParser> role_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<PosBuffIconSettingTable> posBuffIcons_;
  Inject<GameSoundPlayer> sound_;
};

}  // namespace zandrel
