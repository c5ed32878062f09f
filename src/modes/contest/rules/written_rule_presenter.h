// The contest's written rules, in the player's language, in the rule view that the seasonal modes share.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class ContestBattleRuleView;
class LocalizationTextDefineModel;

// The rules in the player's language, in file order.
class LocalizationContestBattleRuleTable : public DefineTable<std::string> {
 public:
  static constexpr bool kAutoBind = true;

  // The first cell of each line, with \n a line break and \c a comma.
  void LoadLocalization(const std::string& fileName);
  std::vector<std::string> GetRules() const { return Rows(); }
};

class ContestBattleRulePresenter {
 public:
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleRuleView>> view_;
  Inject<LocalizationContestBattleRuleTable> rules_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
