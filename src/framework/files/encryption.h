// The cipher of the encrypted local files and of the request code. Both are formats shared with the servers: DES in CBC
// mode, as Base64. The key is a setting, the eight digits in the environment variable ZANDREL_DES_KEY.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/time/date_time.h"

namespace zandrel {

// Every failure, a missing key included, is a std::runtime_error.
struct EncryptionTool {
  static constexpr const char* kKeyVariable = "ZANDREL_DES_KEY";

  static bool HasKey();
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view encrypted);
};

// FNV-1a, of 64 bits: no secret, but a file's damaged bit always changes it.
std::uint64_t HashOfText(std::string_view text);
// The hash as the 16 hexadecimal digits that a file keeps beside what it checks.
std::string CheckOfText(std::string_view text);

enum class AuthCodeSystemType {
  Store,
  Mail,
  PeriodicStore,
  PiggyBank,
  Story,
  Tutorial,
  SeasonPass,
  WinBattleChest,
  Quest,
  NoviceLoginReward,
  Gacha,
  EventQuest,
  FirstPurchase,
  LvUpHero = 1000,
  LvUpArcane,
  LvUpGuild,
  LvUpEvoHero,
  UnlockEvoHero,
};

// The eight characters that some calls carry as `DK`. `id` names the object of the request. Never log the code.
std::string MakeRequestCode(DateTime serverTime, std::string_view playerId, AuthCodeSystemType system,
                            std::string_view id);

}  // namespace zandrel
