#include "app/model/account_default_data.h"

#include "app/model/login_state.h"
#include "app/model/player_game_setting.h"
#include "framework/localization/language.h"
#include "net/define_checker.h"

namespace zandrel {

void AccountDefaultDataCreator::WriteDefaultDataInTxtModels() const {
  ClientLastUpdateVersionTxtModel().WriteDefaultData();
  LanguageLocalTxtModel().WriteDefaultData();
  LoginStateTxtModel().WriteDefaultData();
  PlayerGameSettingTxtModel().WriteDefaultData();
  for (const Callback<>& write : writers_) write();
}

}  // namespace zandrel
