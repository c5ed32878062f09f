/*
 * Connects the automatic battle harness to the battle results, the pop-up dialogs and the battle
 * log. SetUp and OnUpdate ask the same developer check first, so without that option no setting is
 * loaded, no handler is registered and no frame reaches the harness.
 */
#include "scenes/main/battle_test_setter.h"

#include "battle/link/ai_facade.h"
#include "battle/result/round_battle_result_facade.h"
#include "framework/files/txt_model.h"
#include "framework/launch_options.h"
#include "scenes/scene_services.h"
#include "tools/auto_battle_facade.h"
#include "tools/battle_log_facade.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {
namespace {

struct BattleLogSetting {
  std::string FolderPath;  // Without one there is no log.
  // Held as an int in the record and cast back to LogLevelEnum when the log starts.
  int LogLevel = static_cast<int>(LogLevelEnum::Error);
  RECORD(FolderPath, LogLevel)
};

bool CanUseBattleTest() { return LaunchOptions::Current().Developer; }

}  // namespace

void BattleTestSetter::SetUp() {
  if (!CanUseBattleTest()) return;
  Get<AutoBattleFacade>().SetUp(TxtModel<AutoBattleSetting>("AutoBattleSetting.txt").Load());
  Get<AIFacade>().SetUp();
  Get<RoundBattleResultFacade>().RegisterOnCheckResult([] { AutoBattleObserver::CheckBattleResultIsCorrect(); });
  Get<SimpleDialogPresenter>().RegisterOnPopUp(
      [](const std::string& message) { AutoBattleObserver::SimpleDialogPopup(message); });

  const BattleLogSetting log = TxtModel<BattleLogSetting>("BattleLogSetting.txt").Load();
  // An empty path leaves out just the log; the harness has been set up by this point.
  if (!log.FolderPath.empty())
    Get<BattleLogFacade>().StartNewLog(log.FolderPath, static_cast<LogLevelEnum>(log.LogLevel));
}

void BattleTestSetter::OnUpdate(float deltaTime) {
  if (CanUseBattleTest()) Get<AutoBattleFacade>().OnUpdate(deltaTime);
}

}  // namespace zandrel
