/*
 * Prices a name change, shows the dialog with that price and sends the new name. The price follows
 * from the account's count of changes, which is read before the first opening and again after each
 * accepted change. `Submit_` checks the balance and then the name; `OnAnswer_` stores the name at
 * once, but closes the dialog only after that second read.
 */
#include "app/naming/modify_name_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/player_name_validator.h"
#include "app/store_observer.h"
#include "app/widgets/modify_name_dialog.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void PlayerModifyNameCostSetting::SetCosts(const std::vector<int>& costs) {
  if (!costs.empty()) costs_ = costs;
}

int PlayerModifyNameCostSetting::GetCost(int modifyCount) const {
  // With the default prices a count of 1 costs 100, and a count of 7 is clamped to index 3 and
  // costs 500. The clamp needs at least one price, which is why `SetCosts` ignores an empty list.
  return At(costs_, std::clamp(modifyCount, 0, Count(costs_) - 1));
}

void PlayerModifyNameFacade::OpenModifyNameDialog() {
  if (alreadyOpenFirstTime_) return Show_();
  // The login does not say how often the name has been changed.
  chain_.Run({getName_}, [this] {
    alreadyOpenFirstTime_ = true;
    Show_();
  });
}

int PlayerModifyNameFacade::Cost_() const { return costs_->GetCost(account_->ModifyCount); }

void PlayerModifyNameFacade::ShowAsRead() {
  // An unchanged count means that the shown price still holds, so the dialog stays open.
  if (!view_->IsViewActive() || account_->ModifyCount == shownModifyCount_) return;
  view_->View().Hide();
  onChangeDisplayName_();
}

void PlayerModifyNameFacade::Show_() {
  shownModifyCount_ = account_->ModifyCount;
  const int cost = Cost_();
  // The hint follows the price and not the count: if the first price in the list isn't 0, even the
  // first change shows the hint for later ones.
  view_->View().Open({.ModifyHintKey = cost == 0 ? "ModifyPlayerNameFirstTime" : "ModifyPlayerNameNotFirstTime",
                      .Cost = cost,
                      .CostColor = store_->GetCurrencyTextColor(CurrencyType::Diamond, cost),
                      .FreeKey = "ModifyPlayerNameForFree"},
                     {this, &PlayerModifyNameFacade::Submit_});
}

void PlayerModifyNameFacade::Submit_(const std::string& name) {
  // The price is worked out anew from the account, not taken from the dialog.
  if (account_->CurrentDiamonds < Cost_()) return Say_("CreditIsNotSufficient");
  const PlayerNameValidateState state = PlayerNameValidator::Validate(name);
  if (state != PlayerNameValidateState::Valid) return Say_(PlayerNameValidator::TextKeyOf(state));
  modifyName_->Send({.Name = name}, {this, &PlayerModifyNameFacade::OnAnswer_});
}

void PlayerModifyNameFacade::OnAnswer_(const NameAnswer& answer) {
  if (answer.Result != CallResult::kSuccess) return Say_("EnterNameViolation");
  account_->Name = answer.Name;
  chain_.Run({getName_}, [this] {
    view_->View().Hide();
    Say_("SuccessModifyPlayerName");
    onChangeDisplayName_();
  });
}

void PlayerModifyNameFacade::Say_(const char* key) { dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key}); }

}  // namespace zandrel
