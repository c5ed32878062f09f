// A round's replay, played from stored models alone, with what it would send to the server written down.
#pragma once

#include <gmock/gmock.h>

#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/replay_values.h"
#include "battle/result/round_battle_result_facade.h"
#include "battle/room/battle_modules.h"
#include "battle/room/stage/load_battle_scene_facade.h"
#include "boosts/model/boost_model_module.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "engine/app/app.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/language.h"
#include "framework/text/format.h"
#include "heroes/model/hero_model_module.h"
#include "scenes/common_modules.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "tests/support/temp_data_folder.h"
#include "ui/screen/screen_modules.h"

namespace zandrel {

// Loads the scene's modules into a kernel, swaps the three packet senders for ones that write to
// sent_, and advances time by hand. A test usually changes the handlers or the battle first, then
// calls Play with a packet and compares sent_ and isGameOver_.
class ReplayTest : public testing::Test {
 protected:
  static constexpr int kMaxRound = 5;
  static constexpr int kLife = 1000;

  ReplayTest() {
    NoteSent_<RowBattleAnimStatePacket>([this](const auto& packet) { sent_ += Format("row {0}, ", packet.RowIndex); });
    NoteSent_<StrikeTriggeredPacket>([this](const auto&) { sent_ += "strike, "; });
    NoteSent_<BattleAnimEndSendPacket>([this](const auto&) { sent_ += "end"; });
    LanguageSetting::SetLanguage(Language::English);
    kernel_.Get<CommonSetter>().SetUp();
    kernel_.Get<LoadBattleSceneFacade>().BuildObject();
    StartBattle({});
    Replay().SetUp();
    Replay().Initialize();
    // By default each compare is continued at once, so Run goes on to the end of the replay.
    // Registering nullptr instead makes it stop at every compared row.
    Replay().RegisterOnPauseCompare({&Replay(), &RoundBattleResultFacade::ContinueCompare});
    Replay().RegisterOnRoundBattleResultProcessOver([this](bool isGameOver) { isGameOver_ = isGameOver; });
  }

  RoundBattleResultFacade& Replay() { return kernel_.Get<RoundBattleResultFacade>(); }

  // Can be called again by a test to replace the plain battle that the constructor records.
  void StartBattle(BattleStrongholdState stronghold) {
    StartBattlePacket start;
    start.PlayerNameInfos.resize(kPlayerCount);
    start.MaxRound = kMaxRound;
    start.StrongholdState = stronghold;
    kernel_.Get<PlayerInfoProtocolModel>().RecordStartBattlePacket(start);
  }

  // Three drawn rows in which nothing happens. The player has index 0.
  static RoundBattleResultPacket QuietRound(int round) {
    // Multipliers of 1 leave values as they are, and full life on both sides means that neither
    // player dies. Tests change single fields of the returned packet.
    const RowResult row{.HeroAttack = {.SkillMulti = 1, .RankClassMulti = 1, .RowRelayMulti = 1},
                        .RowRelayAtkMulti = 1,
                        .BattleResult = BattleResult::Draw};
    const RoundResult result{.CurrentMaxHP = kLife, .CurrentHP = kLife, .RowResults = {row, row, row}};
    PlayerBattleState state;
    state.MaxHP = state.CurrentMaxHP = state.CurrentHP = kLife;
    return {round, false, {state, state}, {result, result}};
  }

  void Store(const RoundBattleResultPacket& packet) {
    kernel_.Get<RoundBattleResultPacketRecorder>().RecordRoundBattleResultPacket(packet);
    // Forgets what the previous packet left behind, so one test can play several packets in a row.
    sent_.clear();
    isGameOver_.reset();
  }

  void Step(float seconds) {
    app_.Step(seconds);
    Replay().OnUpdate(seconds);
  }

  // Until the replay is over or waits at a compared row.
  void Run() {
    // 3000 frames of 0.1 seconds allow 300 seconds of replay time before the test fails as stuck.
    constexpr float kFrame = 0.1f;
    constexpr int kMostFrames = 3000;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      // Stepping comes before the check, so at least one frame passes even when the replay is
      // already waiting or idle.
      Step(kFrame);
      if (Replay().GetPhase() == ReplayPhase::Idle || Replay().GetPhase() == ReplayPhase::ComparePause) return;
    }
    FAIL() << "Stuck in " << EnumName(Replay().GetPhase());
  }

  void Play(const RoundBattleResultPacket& packet) {
    Store(packet);
    Replay().StartRoundBattleResultProcess();
    Run();
  }

 private:
  static constexpr SceneInjectModule kModules[] = {CommonModules, TouchModule,      ScreenModule,    HeroModelModule,
                                                   DeckModule,    BoostModelModule, SkinModelModule, BattleModules};

  // Note must be set before the first Send, which calls it without a check.
  template <class Packet>
  struct NotingSendCmd : ISendCmd<Packet> {
    void Send(Packet packet) override { Note(packet); }
    Callback<const Packet&> Note;
  };

  template <class Packet>
  void NoteSent_(Callback<const Packet&> note) {
    // The existing binding is removed before the new one is made. The note is set on the object
    // found under the concrete type, so this relies on the kernel giving that same object to
    // whoever asks for the interface.
    kernel_.Unbind<ISendCmd<Packet>>();
    kernel_.BindTo<ISendCmd<Packet>, NotingSendCmd<Packet>>();
    kernel_.Get<NotingSendCmd<Packet>>().Note = std::move(note);
  }

  // Declared ahead of kernel_, so the folder and the app exist before the modules are loaded.
  TempDataFolder folder_;
  App app_;

 protected:
  Kernel& kernel_ = LoadSceneModules(kModules);
  std::string sent_;
  // Empty until the replay reports that it is over, which keeps "not finished" apart from
  // "finished, but the battle goes on".
  std::optional<bool> isGameOver_;
};

}  // namespace zandrel
