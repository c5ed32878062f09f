// The list of all the buffs on a side's rows.
#pragma once

#include "battle/hud/buffs/pos_buffs.h"
#include "battle/hud/details/detail_panel.h"

namespace zandrel {

class LocalizationTextDefineModel;

class PosBuffDetailView : public DetailPanelView {};

class PosBuffDetailDataBuilder {
 public:
  // Each row that has buffs gives its title, then its buffs by type.
  std::vector<DetailLine> Build(const PosBuffInfo& rows) const;

 private:
  std::string GetEffectContent_(const PositionBuff& buff) const;

  Inject<PosBuffIconSettingTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
};

class PosBuffDetailPresenter {
 public:
  void OpenDetail_FromDeploy(PlayerType side) { view_->Open(side, builder_.Build(deployRows_.GetRows(side))); }
  void OpenDetail_FromRoundBattleResult(PlayerType side, const PosBuffRecorder& recorder);
  void CloseDetail() { view_->Hide(); }

 private:
  Inject<PosBuffDetailView> view_;
  DeployPosBuffParser deployRows_;
  PosBuffDetailDataBuilder builder_;
};

}  // namespace zandrel
