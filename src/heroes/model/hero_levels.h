// What the client offers of level-ups and evolutions. The server performs them.
#pragma once

#include <optional>
#include <string>

#include "app/model/auth_code_generator.h"
#include "app/model/game_system_define.h"
#include "heroes/model/hero_details.h"
#include "heroes/model/hero_tables.h"
#include "net/protocols/heroes/heroes.h"

namespace zandrel {

class AccountInfo;
class GetPlayerAllHeroesInfoLocalModel;

enum class HeroExpState { MaxLevel, EnoughExpToMaxLevel, NotEnoughExpToMaxLevel };

// What is left out is taken from the player's state of the hero.
struct ProgressSearchData {
  int HeroID = 0;
  HeroTransState TransState = HeroTransState::Normal;
  std::optional<int> InputExp;
  std::optional<int> InputNormalLevel;
  std::optional<int> InputEvolveLevel;
};

// The normal level that a hero needs for an evolve level; none if the server gave no such rule.
std::optional<int> RequiredNormalLevel(const GameHeroDefine& limits, int evoLevel);

// It knows neither dialogs nor the store, so that any scene can look heroes up.
class HeroLevelUpRegulator {
 public:
  // A hero that has finished its normal levels goes on with its evolution, if it has one.
  HeroLevelUpInformation GetCurrentLevelUpInfo(HeroTransState transState, int heroId) const;
  // The next step of exactly this form.
  HeroLevelUpInformation GetNextStep(HeroTransState transState, int heroId) const;

  int GetMaxTransLevel(HeroTransState transState) const;
  int GetCurrentTransLevel(HeroTransState transState, int heroId) const;
  bool IsCurrentMaxLevel(HeroTransState transState, int heroId) const;

  bool CanLevelUp(HeroTransState transState, int heroId) const { return !FindObstacle_(transState, heroId); }
  // Text keys.
  std::string GetCannotLevelUpReasonKey(HeroTransState transState, int heroId) const;
  std::string GetLvUpRewardTextKey(HeroTransState transState) const;

  int GetStartPreviewLevel(HeroTransState transState, int heroId) const;
  bool CanPreview(HeroTransState transState, int heroId) const;
  // A preview that steps past the maximum starts over.
  int GetClampPrevieLevel(HeroTransState transState, int heroId, int currentPreviewLevel) const;

  ProgressData GetProgressData(const ProgressSearchData& data) const;
  HeroExpState GetHeroExpState(int heroId) const;
  HeroExpState GetHeroExpState(int heroId, int currentExp) const;

 private:
  const char* FindObstacle_(HeroTransState form, int heroId) const;
  HeroLevelUpInformation StepFrom_(HeroTransState form, int heroId, int level) const;
  HeroTransState GrowingForm_(HeroTransState form, int heroId, int normalLevel) const;
  int ExpToMaxLevel_(HeroTransState form, int heroId) const;
  bool CanEvolve_(int heroId) const;

  Inject<AccountInfo> account_;
  Inject<HeroLevelUpInformationTable> steps_;
  Inject<HeroInformationTable> table_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<GetGameSystemDefineProtocolModel> systemDefine_;
};

// One of the two evolution requests. It reports the answer's `Result`; the caller then refreshes the heroes.
template <class CommandType, AuthCodeSystemType System>
class EvolutionQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send(int heroId) {
    command_->Send({.HeroID = heroId, .DK = authCodes_->Generate(System, std::to_string(heroId))},
                   [this](const typename CommandType::Result& answer) { onResult_(answer.Result); });
  }
  void RegisterOnReceiveProtocol(Callback<int> onResult) { onResult_ = std::move(onResult); }

 private:
  Inject<CommandType> command_;
  Inject<AuthCodeGenerator> authCodes_;
  Callback<int> onResult_;
};

using EvoLevelUpHeroQueueCommand = EvolutionQueueCommand<EvoLevelUpHeroCommand, AuthCodeSystemType::LvUpEvoHero>;
using UnlockEvoHeroQueueCommand = EvolutionQueueCommand<UnlockEvoHeroCommand, AuthCodeSystemType::UnlockEvoHero>;

}  // namespace zandrel
