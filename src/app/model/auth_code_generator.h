// The request code that the level-up and unlock calls carry as `DK`.
#pragma once

#include <string>
#include <string_view>

#include "framework/files/encryption.h"
#include "framework/inject/inject.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;

class AuthCodeGenerator {
 public:
  // `id` names the object of the request: a hero's id in decimal, an arcane's enum name.
  std::string Generate(AuthCodeSystemType system, std::string_view id = {}) const;

 private:
  Inject<GameDateTimeRegulator> clock_;
  Inject<AccountInfo> account_;
};

}  // namespace zandrel
