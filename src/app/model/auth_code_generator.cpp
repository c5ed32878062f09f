/*
 * Combines the clock's server time, the player's id, the system and the object's id into one code.
 */
#include "app/model/auth_code_generator.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"

namespace zandrel {

std::string AuthCodeGenerator::Generate(AuthCodeSystemType system, std::string_view id) const {
  return MakeRequestCode(clock_->GetAccuracyServerTime(), account_->PlayerId(), system, id);
}

}  // namespace zandrel
