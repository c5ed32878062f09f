// Makes the tiles of a gift pack, for its card and its purchase dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "offers/model/gift_pack_awards.h"

namespace zandrel {

class CommonAwardObserver;
class HeroCardDetailObserver;
class LocalizationTextDefineModel;
class Object;
class PurchaseDialogFacade;

// What it builds are new roots, which the caller places.
class GiftPackContentBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // `onClickHero` hears the id of a tapped hero.
  std::vector<Handle<Object>> BuildPackContent(const std::vector<AwardDefine>& awards,
                                               Callback<int> onClickHero = {}) const;
  // The chance of each tile of a draw; nothing for any other pack.
  std::vector<Handle<Object>> BuildDialogProbabilityViews(const std::vector<AwardDefine>& awards) const;
  // A draw's tiles are what may come of it, one of them, each as likely: the line that says so wherever the player
  // decides. Empty for any other pack.
  std::string BuildDrawNote(const std::vector<AwardDefine>& awards) const;

 private:
  Inject<GiftPackAwardParser> packs_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> localization_;
};

// A hero of the goods in the purchase dialog: its card takes the dialog's place, which comes back when the card closes.
void OpenHeroDetailOverDialog(HeroCardDetailObserver& heroDetail, PurchaseDialogFacade& dialog, int heroId);

}  // namespace zandrel
