// Keeps the server told of the arrangement while it is being made: for spectators, for a resume, and as a fallback.
#pragma once

#include <vector>

#include "battle/link/send_commands.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleMainStateModel;
class BattleRoleTypeParser;
class DeployDeckCardModel;
class DeployTimePresenter;
class DispatchHeroCardModel;
class EnterSpectatingProtocolModel;
class LastTimeUploadDeployingCardsTxtModel;

class DuringDeployUploadHandler {
 public:
  void SetUp();
  void Initialize();
  void ForceQuit();
  void OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

  // The round's first upload goes out when both have been said.
  void OnPreparedNewRoundPoker();
  void OnPreparedNewRoundHero();

  // With the cool-down it waits until the player has left things alone for a while.
  void UploadCurrentPokerAndHero(bool withCoolDown);
  // Cards that aren't on the table yet, as legal and at once.
  void ForceUpload(std::vector<PokerCard> needUploadCards, bool sendToSpectate);
  void CancelUploading() { timer_.CancelAllInvoke(); }

 private:
  void UploadIfPrepared_();
  void SendPacket_(const SetPickCardsSendPacket& packet);

  Inject<SetPickCardsSendCmd> send_;
  Inject<DispatchHeroCardModel> rows_;
  Inject<DeployDeckCardModel> cards_;
  Inject<DeployTimePresenter> countdown_;
  Inject<LastTimeUploadDeployingCardsTxtModel> lastUpload_;
  Inject<RoundCountsProtocolModel> rounds_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleMainStateModel> state_;
  Inject<EnterSpectatingProtocolModel> spectators_;
  Inject<BattleRoleTypeParser> role_;
  ArgEventInvoker timer_;
  bool pokerPrepared_ = false;
  bool heroPrepared_ = false;
};

}  // namespace zandrel
