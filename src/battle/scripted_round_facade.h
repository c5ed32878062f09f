// Plays rounds that a script has decided, in a scene without a battle server.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneButtonPresenter;
class EnterBattleDefineModel;
class NewRoundCountPresenter;
class PlayerInfoGroup;
class PlayerInfoProtocolModel;
class RoundBattleResultFacade;
class RoundBattleResultPacketRecorder;
class SurrenderButtonPresenter;
class TutorialPokerRulePresenter;
class UseEmoticonButtonPresenter;
enum class RulePageType;
struct NewBattleRoundPacket;
struct RoundBattleResultPacket;
struct StartBattlePacket;

class ScriptedRoundFacade {
 public:
  // Builds the battle's views.
  void SetUp();
  void OnUpdate(float deltaTime);

  // Replays `result` from the state that the two other messages describe. `onPause` runs after each row's cards have
  // been compared, and the replay waits for ContinueCompare.
  void Play(const StartBattlePacket& start, const NewBattleRoundPacket& round, const RoundBattleResultPacket& result,
            Callback<> onPause, Callback<> onEnd);
  void ContinueCompare();

  // Uncovers the lobby, for good.
  void LeaveRoom();

  void ShowRoundTitle(int round);
  void CloseRoundTitle();

  // Each of the panel's tabs opens its page, as in a battle. `onClosed` runs once it has closed.
  void OpenRulePage(RulePageType page, Callback<> onClosed);

 private:
  Inject<EnterBattleDefineModel> entry_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultPacketRecorder> recorder_;
  Inject<PlayerInfoGroup> panels_;
  Inject<RoundBattleResultFacade> replay_;
  Inject<ArcaneButtonPresenter> arcaneButton_;
  Inject<UseEmoticonButtonPresenter> chatButton_;
  Inject<SurrenderButtonPresenter> surrenderButton_;
  Inject<NewRoundCountPresenter> roundTitle_;
  Inject<TutorialPokerRulePresenter> rules_;
};

}  // namespace zandrel
