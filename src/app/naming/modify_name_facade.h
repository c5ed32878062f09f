// Changes the player's name, for a price in diamonds that rises with each change.
#pragma once

#include <string>
#include <vector>

#include "app/model/account_steps.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class DialogObserver;
class PlayerModifyNameDialogView;
class StoreObserver;

class PlayerModifyNameCostSetting {
 public:
  // An empty list changes nothing.
  void SetCosts(const std::vector<int>& costs);
  // The last price holds for all later changes.
  int GetCost(int modifyCount) const;

 private:
  std::vector<int> costs_ = {0, 100, 200, 500};
};

class GetModifierNameDefineQueueCommand
    : public CachedDefineList<GetModifierNameDefineCommand, &GetModifierNameDefineResultPackage::Defines,
                              &ModifierNameDefine::DiamondCost> {
  void Store_(const Defines& defines) override { costs_->SetCosts(defines); }
  Inject<PlayerModifyNameCostSetting> costs_;
};

class PlayerModifyNameFacade {
 public:
  void OpenModifyNameDialog();
  // After a change whose answer went unheard, once the name is read again: an open dialog whose price stood on a count
  // of changes that the server has passed closes, and the new name shows.
  void ShowAsRead();
  // The balances have not been read again yet.
  void RegisterOnChangeDisplayNameEvent(Callback<> action) { onChangeDisplayName_ = std::move(action); }

 private:
  int Cost_() const;
  void Show_();
  void Submit_(const std::string& name);
  void OnAnswer_(const NameAnswer& answer);
  void Say_(const char* key);

  Inject<ILazyViewFactory<PlayerModifyNameDialogView>> view_;
  Inject<PlayerModifyNameCostSetting> costs_;
  Inject<ModifyPlayerNameCommand> modifyName_;
  Inject<GetPlayerNameQueueCommand> getName_;
  Inject<AccountInfo> account_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  QueuedCommandSequenceTrigger chain_;
  bool alreadyOpenFirstTime_ = false;
  int shownModifyCount_ = 0;  // The count of changes that the open dialog's price stands on.
  Callback<> onChangeDisplayName_;
};

}  // namespace zandrel
