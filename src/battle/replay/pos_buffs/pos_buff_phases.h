// What the buffs that lie on the rows do in the replay: three act before the compare, and cleansing ends the row.
#pragma once

#include "battle/hud/buffs/pos_buff_observer.h"
#include "battle/replay/both_players.h"
#include "battle/replay/pos_buffs/pos_buff_detail.h"

namespace zandrel {

class ActiveBuffViewPoolFactory;
class PosBuffGroup;

// Shows the icons of one type for the players whose row holds it, and applies it.
class PosBuffPhaseHandler : public TweeningPhaseHandler {
 public:
  void StartFlow();

 protected:
  explicit PosBuffPhaseHandler(PosBuffType type) : type_(type) {}

 private:
  void Activate_();
  void StartTween_(PlayerType player);

  const PosBuffType type_;
  Inject<PosBuffObserver> observer_;
  PerPlayer<RowPosBuffActiveDetailData> details_;
};

template <PosBuffType kType>
struct PosBuffPhaseOf : PosBuffPhaseHandler {
  PosBuffPhaseOf() : PosBuffPhaseHandler(kType) {}
};

using PosBuffBurnAttackHandler = PosBuffPhaseOf<PosBuffType::Burn>;
using PosBuffBarrierActiveHandler = PosBuffPhaseOf<PosBuffType::Barrier>;
using PosBuffReduceMagicDamageActiveHandler = PosBuffPhaseOf<PosBuffType::ReduceMagicDamage>;

class CleanPosBuffHandler : public TweeningPhaseHandler {
 public:
  void StartFlow();

 private:
  // Whether there was anything to clean.
  bool Clean_(PlayerType player);

  Inject<PosBuffObserver> observer_;
  Inject<PosBuffGroup> strips_;
};

// Has no phase: it shows the icons that any phase asks the observer for.
class RoundBattleResultPosBuffSkillHandler : public SkillHandlerBase {
 public:
  void SetUp();
  void Initialize() override {}
  void ForceQuit() override {}

 private:
  void PlaySingleEffect_(PlayerType player, PosBuffType type, RowType row, int shift);
  void PlayMultiEffect_(PlayerType player, const std::vector<PosBuffType>& types);
  void GetPosBuff_(PlayerType player, const SkillEffect& effect, PosBuffType type);

  Inject<PosBuffObserver> observer_;
  Inject<PosBuffGroup> strips_;
  Inject<ActiveBuffViewPoolFactory> popUps_;
};

}  // namespace zandrel
