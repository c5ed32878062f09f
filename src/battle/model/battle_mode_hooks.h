// What the battle room asks of the features that own its special modes. Each feature fills its own at set-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zandrel {

struct BattleModeHooks {
  static constexpr bool kAutoBind = true;

  // Filled by the challenges from their defines.
  std::function<bool(int challengeId)> IsChallengeAgainstAI = [](int) { return false; };
  std::function<std::string(int challengeId)> ChallengeTitle = [](int) { return ""; };
  std::function<int(int challengeId)> ChallengeAreaId = [](int) { return -1; };

  // Filled by the contest from its bet table. An index beyond it gives nothing.
  std::function<std::optional<int>(int betIndex)> ContestBetPoints = [](int) { return std::nullopt; };

  // TODO(social): fill from the guild war's defines
  std::function<std::string(int areaId)> GuildWarAreaName = [](int) { return ""; };
  std::function<std::string(int strongholdId)> StrongholdName;  // While empty, the server's name is shown.
  std::function<bool(int areaId, int strongholdId)> IsLegendaryStronghold = [](int, int) { return false; };
};

}  // namespace zandrel
