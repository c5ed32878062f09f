// The steps that keep the two skin models in step with the server.
#pragma once

#include "net/protocols/common/call_result.h"
#include "net/steps.h"
#include "skins/model/player_skins.h"

namespace zandrel {

// Where one kind's list of owned skins goes.
template <class Model, class Tips>
class OwnedSkinsRecorder {
 public:
  // The same owned list goes to the model and then to the tips, so by the time the tips are
  // checked the model already holds that list and the id in use.
  void Record(int currentId, const std::vector<SkinInfo>& ownedSkins) {
    model_->RecordOwnedSkinInfo(currentId, ownedSkins);
    tips_->CheckHaveAnyRequiredTipFromFile(ownedSkins);
  }

 private:
  Inject<Model> model_;
  Inject<Tips> tips_;
};

using PokerSkinsRecorder = OwnedSkinsRecorder<PokerSkinLocalModel, PokerSkinTipsTxtModel>;
using SkillBoardSkinsRecorder = OwnedSkinsRecorder<SkillBoardSkinLocalModel, SkillBoardSkinTipsTxtModel>;

// One answer carries both kinds, so a single read refreshes cards and boards alike, each with its
// own current id and owned list.
class GetBattleSkinInfoQueueCommand : public RequestStep<GetBattleSkinInfoCommand> {
  void Store_(const Result& result) override {
    cards_.Record(result.CurrentPokerID, result.OwnedPokerSkins);
    boards_.Record(result.CurrentSkillBoardID, result.OwnedSkillBoardSkins);
  }

  PokerSkinsRecorder cards_;
  SkillBoardSkinsRecorder boards_;
};

// Reads one kind alone. `Recorder` picks which model and tips pair takes the answer, and the
// command's result must have `CurrentSkinID` and `OwnedSkins`.
template <class CommandType, class Recorder>
class SkinInfoStep : public RequestStep<CommandType> {
  void Store_(const typename CommandType::Result& result) override {
    skins_.Record(result.CurrentSkinID, result.OwnedSkins);
  }

  Recorder skins_;
};

// The ways to obtain skins concern the model only, so it is injected directly and no tips are
// checked.
template <class CommandType, class Model>
class SkinObtainWayStep : public RequestStep<CommandType> {
  void Store_(const typename CommandType::Result& result) override { model_->RecordObtainWayDefines(result.Defines); }

  Inject<Model> model_;
};

// Unlike the reading steps, this one takes an argument and reports how it ended, so it sends the
// command itself.
template <class CommandType, class Model>
class SwitchSkinStep {
 public:
  static constexpr bool kAutoBind = true;

  // Hears whether the skin was switched.
  void RegisterOnEndOfExecuted(Callback<bool> onEnd) { onEnd_ = std::move(onEnd); }

  // The answer's handler keeps `this`, so the step must live until the answer comes. Register the
  // listener before sending.
  void SendSwitchSkinProtocol(int skinId) {
    command_->Send({.SkinID = skinId}, [this](const typename CommandType::Result& result) {
      // What is recorded is the skin the server says is in use, not the requested `skinId`. A
      // refusal leaves the model as it was and reports false; on success the model is updated
      // first, so the listener already reads the new skin.
      if (result.Result == CallResult::kSuccess) model_->RecordOwnedSkinInfo(result.CurrentSkinID, result.OwnedSkins);
      onEnd_(result.Result == CallResult::kSuccess);
    });
  }

 private:
  Inject<CommandType> command_;
  Inject<Model> model_;
  Callback<bool> onEnd_;
};

using GetPokerSkinInfoQueueCommand = SkinInfoStep<GetPokerSkinInfoCommand, PokerSkinsRecorder>;
using GetSkillBoardSkinInfoQueueCommand = SkinInfoStep<GetSkillBoardSkinInfoCommand, SkillBoardSkinsRecorder>;
using GetPokerSkinObtainWayDefineQueueCommand =
    SkinObtainWayStep<GetPokerSkinObtainWayDefineCommand, PokerSkinLocalModel>;
using GetSkillBoardSkinObtainWayDefineQueueCommand =
    SkinObtainWayStep<GetSkillBoardSkinObtainWayDefineCommand, SkillBoardSkinLocalModel>;
using SwitchPokerSkinQueueCommand = SwitchSkinStep<SwitchPokerSkinCommand, PokerSkinLocalModel>;
using SwitchSkillBoardSkinQueueCommand = SwitchSkinStep<SwitchSkillBoardSkinCommand, SkillBoardSkinLocalModel>;

}  // namespace zandrel
