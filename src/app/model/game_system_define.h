// The game-wide limits that the server sends once for each scene.
#pragma once

#include "net/protocol_model.h"
#include "net/protocols/account/defines.h"
#include "net/steps.h"

namespace zandrel {

class GetGameSystemDefineProtocolModel : public ProtocolModel<GetGameSystemDefineResultPackage> {
 public:
  const GameChestDefine& GetChestDefine() const { return package_.Defines.ChestDefine; }
  const GameHeroDefine& GetHeroDefine() const { return package_.Defines.HeroDefine; }
  const GameArcaneDefine& GetArcaneDefine() const { return package_.Defines.ArcaneDefine; }
  const GameAdsDefine& GetAdsDefine() const { return package_.Defines.AdsDefine; }
  const GameArenaDefine& GetArenaDefine() const { return package_.Defines.ArenaDefine; }
  const GameMainDeckDefine& GetMainDeckDefine() const { return package_.Defines.MainDeckDefine; }
  int GetMaxChestRank() const { return GetChestDefine().MaximumChestRank; }
};

class GetGameSystemDefineQueueCommand : public StoreStep<GetGameSystemDefineCommand, GetGameSystemDefineProtocolModel> {
};

}  // namespace zandrel
