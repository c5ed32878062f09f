// The four stages in which a round's opening moves life, shield and mana from last round's values to the new ones.
#pragma once

#include <array>

#include "battle/deploy/opening/stage_data.h"
#include "battle/model/battle_settings.h"
#include "battle/replay/services/buff_observer.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BuffNumberViewPoolFactory;
class GameSoundPlayer;
class PlayerInfoGroup;
class SkillEffectViewPoolFactory;
class WeaponListButtonPresenter;
enum class BuffNumberType;

struct DrawEffectTweeningInfoData : LifeTweeningInfoData {
  void SetTweeningData(const StartNewRoundTweeningData& data);
};

struct StartTeamBuffTweeningInfoData : LifeTweeningInfoData {
  void SetTweeningData(const StartNewRoundTweeningData& data);
};

// Shows its numbers, then runs both sides' values for half a second.
class OpeningStage {
 public:
  virtual ~OpeningStage() = default;

  virtual void SetUp() = 0;
  // A stage with nothing to show ends within the call.
  void StartTweening(const OpeningData& data, Callback<> onEnd);
  void ForceQuit();
  void OnUpdate(float deltaTime);

 protected:
  // Makes `model` the stage's values. Each change of them calls `refresh`.
  template <class Model>
  void Drive_(Model& model, const Callback<PlayerType>& refresh);

  virtual bool HasAnythingToShow_() const { return true; }
  virtual float DelayBefore_() const { return 0; }
  virtual float PauseAfter_() const { return 0; }
  virtual void Announce_() = 0;

  void ShowNumber_(PlayerType side, BuffNumberType type, int amount) const;
  // Under blood mutation the amount is negative, and hurts.
  void ShowHeal_(PlayerType side, int amount) const;
  void ShowHurtEffect_(PlayerType side) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerInfoGroup> panels_;
  Inject<GameSoundPlayer> sounds_;
  OpeningData data_;

 private:
  void Begin_();
  void OnFlowEnd_();

  Inject<BuffNumberViewPoolFactory> numbers_;
  Inject<SkillEffectViewPoolFactory> effects_;
  PerPlayer<LifeTweeningInfoData*> values_;
  Callback<const StartNewRoundTweeningData&> setRange_;
  Callback<> onEnd_;
  EventInvoker eventInvoker_;
  bool isTweening_ = false;
};

// What the newly drawn heroes bring along.
class DrawEffectTweeningProcessor final : public OpeningStage {
 public:
  void SetUp() override;

 private:
  bool HasAnythingToShow_() const override;
  float PauseAfter_() const override;
  void Announce_() override;

  LifeTweeningInfoLocalModel<DrawEffectTweeningInfoData> model_;
  Inject<DrawEffectParser> drawEffects_;
};

// Wounds that weapons have left.
class AppendHitTweeningProcessor final : public OpeningStage {
 public:
  void SetUp() override;

 private:
  bool HasAnythingToShow_() const override;
  float PauseAfter_() const override;
  void Announce_() override;

  Inject<AppendHitTweeningInfoLocalModel> model_;
  Inject<HitEffectParser> hitEffects_;
  Inject<WeaponListButtonPresenter> weaponButtons_;
};

// Mastery talents, and the mana that every round brings.
class NewRoundTweeningProcessor final : public OpeningStage {
 public:
  void SetUp() override;

 private:
  void Announce_() override;

  Inject<StartNewRoundTweeningInfoLocalModel> model_;
};

class TeamBuffTweeningProcessor final : public OpeningStage {
 public:
  void SetUp() override;

 private:
  bool HasAnythingToShow_() const override;
  float DelayBefore_() const override { return timing_->DelayDuration; }
  void Announce_() override;

  LifeTweeningInfoLocalModel<StartTeamBuffTweeningInfoData> model_;
  Inject<TeamBuffTimingDefine> timing_;
  Inject<BuffObserver> buffs_;
};

// Runs the stages in turn, once the cards have been dealt.
class NewRoundPlayerInfoRefreshHandler {
 public:
  void SetUp();
  void RefreshPlayerInfo();
  void ForceQuit();
  void OnUpdate(float deltaTime);
  void RegisterOnRefreshEndEvent(Callback<> action) { onRefreshEnd_ = std::move(action); }

 private:
  void StartStages_();
  void RunStage_(std::size_t index);
  void DisplayFinalInfo_();

  Inject<DrawEffectTweeningProcessor> drawEffect_;
  Inject<AppendHitTweeningProcessor> appendHit_;
  Inject<NewRoundTweeningProcessor> mastery_;
  Inject<TeamBuffTweeningProcessor> teamBuff_;
  Inject<StartNewRoundTweeningDataBuilder> builder_;
  Inject<PlayerInfoGroup> panels_;
  std::array<OpeningStage*, 4> stages_{&*drawEffect_, &*appendHit_, &*mastery_, &*teamBuff_};
  OpeningData data_;
  EventInvoker eventInvoker_;
  Callback<> onRefreshEnd_;
};

}  // namespace zandrel
