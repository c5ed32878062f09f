#include "app/model/account_default_data.h"

#include "app/model/login_state.h"
#include "app/model/player_game_setting.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "net/define_checker.h"

namespace zandrel {

// A file whose defaults can't be saved, such as another user's damaged one, which is left as it is, is told by Can't
// Save, and keeps neither the others nor the scene from being set up: its feature goes on with its defaults.
void AccountDefaultDataCreator::WriteDefaultDataInTxtModels() const {
  const auto write = [](const auto& writeDefaultData) {
    try {
      writeDefaultData();
    } catch (const SaveError&) {
    }
  };
  write([] { ClientLastUpdateVersionTxtModel().WriteDefaultData(); });
  write([] { LanguageLocalTxtModel().WriteDefaultData(); });
  write([] { LoginStateTxtModel().WriteDefaultData(); });
  write([] { PlayerGameSettingTxtModel().WriteDefaultData(); });
  for (const Callback<>& writer : writers_) write(writer);
}

}  // namespace zandrel
