/*
 * Binds the battle's stateful models, parsers and tables in the kernel, and in a second module
 * those of the playground modes. Tables that need loading get an activation callback, so binding
 * them doesn't read them yet. One hook is filled as well, to let the skins ask for a player's
 * poker skin.
 */
#include "battle/model/battle_state_module.h"

#include "battle/model/playground_modes.h"
#include "battle/model/poker/rank_class.h"
#include "battle/model/rules/skill_activation.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/deploy_values.h"
#include "battle/model/values/replay_values.h"
#include "framework/inject/kernel.h"
#include "skins/model/battle_skin_hooks.h"

namespace zandrel {

void BattleStateModule(Kernel& kernel) {
  kernel.Bind<PokerRankClassAdditionTable>().OnActivation<PokerRankClassAdditionTable>(
      [](auto& table) { table.Load(); });
  kernel.BindEach<PokerRankClassParser, PokerRankLogoSettingTable, HeroActivateSkillDetector>();
  kernel.BindEach<EnterBattleDefineModel, BattleMainStateModel, ReconnectGameLocalModel, BattleRoleTypeParser,
                  EnterSpectatingProtocolModel, SetPickCardResultProtocolModel>();
  kernel.BindEach<PlayerInfoProtocolModel, PlayerNameParser, CursedAmountProtocolModel, DrawEffectParser,
                  HitEffectRecorder, HitEffectParser>();
  // The hooks object is fetched at once, but the player model only when the hook is called, so
  // each call reads the skin of that moment. The lambda holds the kernel by reference, so the
  // kernel must outlive the hook's use.
  kernel.Get<BattleSkinHooks>().PokerSkinOf = [&kernel](PlayerType side) {
    return kernel.Get<PlayerInfoProtocolModel>().GetPlayerInfo(side).PokerSkinID;
  };
  kernel.BindEach<RoundCountsProtocolModel, RoundCountsParser, RoundTimeProtocolModel,
                  LastTimeUploadDeployingCardsTxtModel, RoundBattleResultProtocolModel, RoundBattleResultLocalModel,
                  RoundBattleResultPacketRecorder>();
  kernel.BindEach<PlayerBattleResultInfoModel, AppendHitTweeningInfoLocalModel, StartNewRoundTweeningInfoLocalModel,
                  DeployingLifeTweeningInfoLocalModel, DeployStatusAtkBuffLocalModel, EvolvedHeroInBattleLocalModel>();
}

void PlaygroundModelModule(Kernel& kernel) {
  kernel.BindEach<PlaygroundModeSettingTable, PlaygroundModeInfoBuilder>();
  kernel.Bind<PlaygroundModeLocalizationTable>().OnActivation<PlaygroundModeLocalizationTable>(
      [](PlaygroundModeLocalizationTable& table) { table.LoadLocalization(); });
}

}  // namespace zandrel
