#include "battle/room/stage/battle_background.h"

#include "battle/model/battle_entry.h"
#include "battle/model/battle_mode_hooks.h"
#include "battle/model/state/player_info.h"
#include "battle/room/stage/battle_ui_shaker_view.h"
#include "engine/assets/fields.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(BattleBackgroundView)

// Chooses the battlefield of the entered battle.
class BattleBackgroundParser {
 public:
  std::string GetCurrentBgObject() const {
    const int areaId = GetAreaId_();
    for (const Fields& area : settings_.List("areas"))
      if (area.Int("id") == areaId) return area.Template("template");
    return settings_.Template("default");
  }

 private:
  static constexpr int kNoArea = -1;

  int GetAreaId_() const {
    if (entry_->CheckIsGuildWarMode()) return playerInfo_->StrongholdState().AreaID;
    if (entry_->CheckIsChallengeMode()) return modes_->ChallengeAreaId(entry_->GetChallengeId());
    return kNoArea;
  }

  Inject<EnterBattleDefineModel> entry_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleModeHooks> modes_;
  Fields settings_ = DataAsset("battle/battlefields");
};

void BattleBackgroundView::Create(std::string_view templateKey) {
  background_ = Instantiate(templateKey, &GetObject());
}

void BattleBackgroundView::Remove() {
  if (background_) background_->Destroy();
  background_ = {};
}

void BattleBackgroundView::PlayIntroPlayersAnim() { animator_->Play("ZoomOut"); }

void BattleBackgroundPresenter::Initialize() {
  isCreated_ = false;
  view_->Hide();
  view_->Remove();
}

void BattleBackgroundPresenter::Show() {
  if (!std::exchange(isCreated_, true)) view_->Create(parser_->GetCurrentBgObject());
  if (!view_->IsActive()) view_->Show();
}

void BattleStageModule(Kernel& kernel) {
  kernel.BindEach<BattleBackgroundPresenter, BattleBackgroundParser>();
  BindToTemplate<BattleUIShakerView>(kernel, "battle/room/shaker");
  BindToTemplate<BattleBackgroundView>(kernel, "battle/room/background");
}

}  // namespace zandrel
