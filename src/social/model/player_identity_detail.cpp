/*
 * Unpacks a pack by splitting it on three levels: '|' between fields, '-' between heroes, '_'
 * between the parts of a hero or of the arcane. The helpers throw std::invalid_argument at the
 * first piece that doesn't fit, and the public method catches it, so a caller gets a whole detail
 * or the null one, not a half-filled one.
 */
#include "social/model/player_identity_detail.h"

#include <optional>
#include <stdexcept>

#include "engine/base/log.h"
#include "framework/text/strings.h"

namespace zandrel {

namespace {

constexpr int kShortHeroParts = 2;  // Avatar and level.
constexpr int kLongHeroParts = 4;   // With the evolution level and the form.

int Strict(std::string_view text) {
  const std::optional<int> number = TryParseInt(text);
  // Throwing keeps a bad number from passing for a real 0.
  if (!number) throw std::invalid_argument("not a number");
  return *number;
}

ArcaneBasicData ReadArcane(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.size() != 2) throw std::invalid_argument("not an arcane");
  return {static_cast<ArcaneIDType>(Strict(parts[0])), Strict(parts[1])};
}

std::vector<HeroBasicData> ReadHeroes(std::string_view text) {
  std::vector<HeroBasicData> heroes;
  // Empty pieces are dropped, so an empty field gives no heroes rather than an error. From
  // "1001_9-1002_11_2_1" the first hero keeps the default evolution level and form, and the second
  // takes 2 and the form numbered 1.
  for (const std::string& hero : SplitNonEmpty(text, '-')) {
    const std::vector<std::string> parts = Split(hero, '_');
    if (parts.size() != kShortHeroParts && parts.size() != kLongHeroParts) throw std::invalid_argument("not a hero");
    HeroBasicData data{.AvatarID = Strict(parts[0]), .Level = Strict(parts[1])};
    if (parts.size() == kLongHeroParts) {
      data.EvoLv = Strict(parts[2]);
      data.TransState = static_cast<HeroTransState>(Strict(parts[3]));
    }
    heroes.push_back(data);
  }
  return heroes;
}

PlayerIdentityDetail Unpack(std::string_view pack) {
  const std::vector<std::string> fields = Split(pack, '|');
  // Checked before any field is indexed, since the reads below go up to fields[17]. The count and
  // those positions must change together.
  if (fields.size() != PlayerIdentityParser::kFieldCount) throw std::invalid_argument("not 18 fields");
  const std::optional<float> winRate = TryParseFloat(fields[8]);
  if (!winRate) throw std::invalid_argument("not a rate");
  return {.PlayerLevel = Strict(fields[0]),
          .AvatarID = Strict(fields[1]),
          .ArenaRank = Strict(fields[2]),
          .Trophies = Strict(fields[3]),
          .arcaneBasicData = ReadArcane(fields[4]),
          .heroBasicDatas = ReadHeroes(fields[5]),
          .MasterySet = fields[6],
          .WinRounds = Strict(fields[7]),
          .WinRate = *winRate,
          .OwnedCard = Strict(fields[9]),
          .OwnedArcane = Strict(fields[10]),
          .Strike = Strict(fields[11]),
          .LastArenaRank = Strict(fields[12]),
          .LastTrophies = Strict(fields[13]),
          .BestArenaRank = Strict(fields[14]),
          .BestTrophies = Strict(fields[15]),
          .LastSerialWin = Strict(fields[16]),
          .BestSerialWin = Strict(fields[17])};
}

}  // namespace

PlayerIdentityDetail PlayerIdentityParser::GetIdentityDetailFromIdentityPack(std::string_view pack) const {
  try {
    // An empty pack skips the unpacking and ends in the same log and null detail as one that
    // throws.
    if (!pack.empty()) return Unpack(pack);
  } catch (const std::invalid_argument&) {
  }
  Log(LogLevelEnum::Fatal, "IdentityDetailFromIdentityPack is null.");
  return {};
}

}  // namespace zandrel
