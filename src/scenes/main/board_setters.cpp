#include "scenes/main/board_setters.h"

#include "modes/boards/ranking_boards_facade.h"
#include "scenes/scene_services.h"

namespace zandrel {

void RankingBoardsSetter::SetUp() {
  auto& frame = Get<RankingBoardBasePanelFacade>();
  auto& personal = Get<PersonalRankingBoardsFacade>();
  auto& guild = Get<GuildRankingBoardFacade>();
  frame.SetUp();
  personal.SetUp();
  frame.RegisterOnNeedOpenBoardEvent([&personal, &guild](SeasonRankingType type) {
    if (type == SeasonRankingType::Guild) {
      personal.Close();
      return guild.Open();
    }
    guild.Close();
    personal.Open(type == SeasonRankingType::Rookie ? BoardType::Rookie : BoardType::Global);
  });
  frame.RegisterOnClickExitButtonEvent([&frame, &personal, &guild] {
    personal.Close();
    guild.Close();
    frame.Close();
  });
  personal.RegisterOnClickOpenIdentityEvent([](const std::string& /*playerTag*/) {
    // TODO(social): PlayerIdentityFacade::OpenPanel(playerTag)
  });
  guild.RegisterOnClickGuildEvent([](const std::string& /*guildTag*/) {
    // TODO(social): GuildDetailFacade::OpenPanel(guildTag)
  });
}

void RankingBoardsSetter::OnUpdate(float deltaTime) {
  Get<PersonalRankingBoardsFacade>().OnUpdate(deltaTime);
  Get<RankingBoardBasePanelFacade>().OnUpdate(deltaTime);
}

}  // namespace zandrel
