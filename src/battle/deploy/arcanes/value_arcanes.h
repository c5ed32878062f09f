// The arcanes that change values rather than cards. The link has recorded the values; these only show them.
#pragma once

#include "battle/deploy/arcanes/arcane_handler.h"
#include "battle/replay/services/buff_observer.h"

namespace zandrel {

class DeployOpponentPosBuffProxy;
class DeployingAtkChangeHandler;
class DeployingLiveChangeHandler;
class DispatchHeroCardPresenter;

// Raises the user's attack or lowers the enemy's. Both answers run through OnUse_, which differs
// only in whether the change waits for the launch.
class ArcaneHeroAtkChangeHandler final : public ArcaneHandler {
 public:
  ArcaneHeroAtkChangeHandler() : ArcaneHandler({ArcaneIDType::IncAllHeroAtk, ArcaneIDType::DecAllHeroAtk}) {}
  void SetUp() override;

 private:
  // `showChange` runs once: after the launch for an own use, immediately for the opponent's.
  void OnUse_(PlayerType user, Callback<> showChange);
  void Weaken_(PlayerType victim, float multi);
  // Shows the ward at work, if the victim has one.
  bool TryWardOff_(PlayerType victim);
  void ShowResumedUse_(PlayerType side, const ArcaneRecord& record) override;

  Inject<PokerSkillIncAllHeroAtkRecvCmd> increase_;
  Inject<PokerSkillDecAllHeroAtkRecvCmd> decrease_;
  Inject<DeployingAtkChangeHandler> attack_;
  Inject<BuffObserver> buffs_;
};

// Starts the change of life or mana that the answer describes. It does not override
// ShowResumedUse_, so a missed use is noted after a resume without running its change again.
class ArcaneLifeChangeHandler final : public ArcaneHandler {
 public:
  ArcaneLifeChangeHandler() : ArcaneHandler({ArcaneIDType::Heal, ArcaneIDType::AddShield}) {}
  void SetUp() override;

 private:
  void OnUse_(const DeployingLifeTweeningData& data);

  Inject<PokerSkillHealResultRecvCmd> heal_;
  Inject<PokerSkillAddShieldResultRecvCmd> shield_;
  Inject<ArcaneAppreciateManaRecvCmd> mana_;
  Inject<DeployingLiveChangeHandler> life_;
};

// The new switches show up through the refreshed panel alone, so no event is raised for the table.
class ArcaneAddSwitchCardHandler final : public ArcaneHandler {
 public:
  ArcaneAddSwitchCardHandler() : ArcaneHandler({ArcaneIDType::AddSwitchCard}) {}
  void SetUp() override;

 private:
  Inject<PokerSkillAddSwitchCardResultRecvCmd> answer_;
};

// Own buffs appear on the rows, the opponent's through a separate proxy. Only an own use reaches
// onUsedArcane_.
class ArcanePositionBuffHandler final : public ArcaneHandler {
 public:
  ArcanePositionBuffHandler()
      : ArcaneHandler({ArcaneIDType::AddTriggerSkillPositionBuff, ArcaneIDType::AddBarrierPositionBuff}) {}
  void SetUp() override;
  // Keeps a single listener, so a second registration replaces the first. It should be set before
  // an own use can arrive.
  void RegisterOnUsedArcaneEvent(Callback<> action) { onUsedArcane_ = std::move(action); }

 private:
  void ShowOpponentBuffs_();
  void ShowResumedUse_(PlayerType side, const ArcaneRecord& record) override;

  Inject<HeaderArcaneAddPositionBuffRecvCmd> answer_;
  Inject<DispatchHeroCardPresenter> rows_;
  Inject<DeployOpponentPosBuffProxy> opponentPosBuffs_;
  Callback<> onUsedArcane_;
};

}  // namespace zandrel
