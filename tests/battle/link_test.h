// A battle link without a room: frames are handed in directly, and what is sent is read from the battle log.
#pragma once

#include <gmock/gmock.h>

#include "app/model/account_info.h"
#include "battle/link/heartbeat_facade.h"
#include "battle/link/link_modules.h"
#include "battle/model/battle_state_module.h"
#include "battle/model/state/player_info.h"
#include "engine/app/app.h"
#include "tests/support/server_test.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// Builds the link's modules in the test's own kernel. Receive feeds packets in, the replaced log
// reader keeps the last one sent, and dialogs are caught as text and a confirm callback that a
// test can run.
class LinkTest : public ServerTest {
 protected:
  static constexpr int kSelf = 1;  // Not 0, so that a player index can't pass for a side.
  static constexpr int kOpponent = 0;

  explicit LinkTest(std::function<void(devserver::Routes&)> extraRoutes = {}) : ServerTest(std::move(extraRoutes)) {
    // The modules load before the log reader is rebound below, so that the rebinding has the last
    // word.
    for (SceneInjectModule load : {BattleStateModule, NetworkModule, ProtocolModule}) load(*kernel_);
    kernel_->BindEach<AccountInfo, DialogObserver>();
    kernel_->Unbind<IBattleLogTxtReader>();
    kernel_->BindTo<IBattleLogTxtReader, SentFrames>();
    // A later dialog overwrites both fields, so they describe the latest one shown.
    Get<DialogObserver>().RegisterOnShowDialog([this](DialogType, auto& data) {
      dialog_ = data.Content;
      confirmDialog_ = data.OnClickConfirm;
    });
    Get<SocketFacade>().SetUp();
  }

  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }

  template <class Packet>
  void Receive(const Packet& packet) {
    // The packet is wrapped as a raw one and goes straight to the invoker, without passing through
    // a socket.
    Get<CommandInvoker>().RecvPacket(RawPacket::Of(packet));
  }

  static StartBattlePacket Start() {
    // The life figures all differ (30 now, 100 current maximum, 120 full maximum), so a mix-up
    // between them shows in a test. Both players share the deck; only the self entry gets a name
    // and mastery effects.
    const PlayerDeckInfo deck{.MaxHP = 120, .CurrentMaxHP = 100, .CurrentHP = 30, .CurrentMaxShield = 40};
    StartBattlePacket start{.SelfPlayerIndex = kSelf, .PlayerNameInfos = {deck, deck}};
    start.PlayerNameInfos[kSelf].PlayerName = "Ada";
    start.PlayerNameInfos[kSelf].MasteryEffect = {.IncTeamHP = 0.25f, .InitialShield = 30};
    return start;
  }

  static RoundBattleResultPacket ResultOfRound(int round) {
    // Each side gets kRowCount default rows. Only the self side's win count is then set, to 2, so
    // results read from the wrong index stand out.
    const RoundResult result{.RowResults = std::vector<RowResult>(kRowCount)};
    RoundBattleResultPacket packet{round, false, {{}, {}}, {result, result}};
    packet.RoundBattleResults[kSelf].WinCount = 2;
    return packet;
  }

  PlayerInfoData& Self() { return Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self); }
  PlayerInfoData& Opponent() { return Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Opponent1); }
  void SetState(BattleState state) { Get<BattleMainStateModel>().SetState(state); }
  // The JSON of the last message since the last call.
  std::string TakeSent() { return std::exchange(Get<SentFrames>().Last, ""); }

  App app_;
  std::string dialog_;
  Callback<> confirmDialog_;

 private:
  struct SentFrames : IBattleLogTxtReader {
    void StartRecordNewBattleLog() override {}
    void LogWithTime(CmdLogType type, TypeKey, ValueRef packet) override {
      // Received packets are skipped, and a second send before TakeSent replaces the first.
      if (type == CmdLogType::Send) Last = ToJson(packet);
    }

    std::string Last;
  };
};

}  // namespace zandrel
