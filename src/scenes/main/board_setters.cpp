/*
 * Joins the ranking boards, the battle records and the cumulative top-up to the panels they open
 * or refresh, by registering callbacks on them. The callbacks hold references to shared services
 * or fetch them again when they fire, so those services must outlive the registrations.
 * RankingBoardsSetter also passes the elapsed time on to the boards.
 */
#include "scenes/main/board_setters.h"

#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_ids.h"
#include "modes/boards/ranking_boards_facade.h"
#include "modes/history/battle_history_handlers.h"
#include "offers/top_ups/top_ups_facade.h"
#include "scenes/scene_services.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/identity/player_identity_facade.h"
#include "social/mail/mail_facade.h"

namespace zandrel {

void RankingBoardsSetter::SetUp() {
  auto& frame = Get<RankingBoardBasePanelFacade>();
  auto& personal = Get<PersonalRankingBoardsFacade>();
  auto& guild = Get<GuildRankingBoardFacade>();
  frame.SetUp();
  personal.SetUp();
  // The board being left is closed before the other opens, so a switch does not leave both open.
  // Rookie opens the personal board as Rookie; a type that is neither Guild nor Rookie falls to
  // Global.
  frame.RegisterOnNeedOpenBoardEvent([&personal, &guild](SeasonRankingType type) {
    if (type == SeasonRankingType::Guild) {
      personal.Close();
      return guild.Open();
    }
    guild.Close();
    personal.Open(type == SeasonRankingType::Rookie ? BoardType::Rookie : BoardType::Global);
  });
  // Closes both boards without asking which one is open, then the frame.
  frame.RegisterOnClickExitButtonEvent([&frame, &personal, &guild] {
    personal.Close();
    guild.Close();
    frame.Close();
  });
  personal.RegisterOnClickOpenIdentityEvent(
      [](const std::string& playerTag) { Get<PlayerIdentityFacade>().OpenPanel(playerTag); });
  guild.RegisterOnClickGuildEvent([](const std::string& guildTag) { Get<GuildDetailFacade>().OpenPanel(guildTag); });
}

void BattleHistorySetter::SetUp() {
  auto& builder = Get<BattleHistoryContentBuilderHandler>();
  builder.RegisterOnArcaneButtonClick([](int arcaneId, int level) {
    Get<ArcaneFacade>().OpenDetailPanelFromOtherSystem(static_cast<ArcaneIDType>(arcaneId), level,
                                                       ArcaneOpenMode::Identity);
  });
  builder.RegisterOnMasteryButtonClick([](int playerLevel, const std::string& masterySet) {
    Get<MasteryFacade>().OpenMasterySummaryPanelFromOtherSystem(playerLevel, masterySet);
  });
  // Level and skin come from the clicked button; the avatar id is first turned into a SkinID, the
  // form the panel takes.
  builder.RegisterOnHeroButtonClick([](int heroId, int heroLevel, int avatarId) {
    Get<HeroCardDetailObserver>().OpenPanel({heroId, HeroBagGroupType::Demo},
                                            {.UseSelfSkin = false,
                                             .HeroLevel = heroLevel,
                                             .SkinID = HeroSkinIDConverter::ConvertToSkinState(avatarId).SkinID});
  });
  // Runs after the three registrations, so a button built here already has its callback.
  builder.SetUp();
}

void ChargeCashSetter::SetUp() {
  Get<ChargeCashFacade>().SetUp();
  Get<ChargeCashFacade>().RegisterOnReceivedAwardEvent([] { Get<MailFacade>().RefreshMail(); });
}

// The guild board gets no time from here.
void RankingBoardsSetter::OnUpdate(float deltaTime) {
  Get<PersonalRankingBoardsFacade>().OnUpdate(deltaTime);
  Get<RankingBoardBasePanelFacade>().OnUpdate(deltaTime);
}

}  // namespace zandrel
