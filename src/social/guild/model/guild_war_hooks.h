// What the guild's pages ask of the guild war, which is built on the guild. The war fills it at set-up; until then the
// war's button opens nothing and a captured stronghold goes by its number.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zandrel {

struct GuildWarHooks {
  static constexpr bool kAutoBind = true;

  // The war's button on the own guild's page.
  std::function<void()> OpenPanel = [] {};
  // The war's state, asked each time the own guild's page opens, for the button's look.
  std::function<void()> FetchState = [] {};
  // The name that the war's tables give a stronghold, in the player's language; none while they lack it.
  std::function<std::optional<std::string>(int strongholdId)> FindStrongholdName = [](int) {
    return std::optional<std::string>();
  };
};

}  // namespace zandrel
