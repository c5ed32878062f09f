/*
 * Runs three panels reached from a stronghold: the members fighting there, the monster army and
 * the member rankings. The first opens only when the battle infos have arrived, and the second
 * sends a clicked monster on to the hero detail panel. The third keeps the ids and the current
 * page, and fills a page afresh each time it is opened.
 */
#include "social/guild_war/stronghold/stronghold_panel_handlers.h"

#include "framework/localization/localization.h"
#include "social/guild_war/stronghold/stronghold_ranking_builders.h"
#include "social/guild_war/stronghold/stronghold_ranking_views.h"

namespace zandrel {

// The members fighting there.

void GuildWarCombatantsHandler::GetAllCombatantsBattleState(const std::vector<std::string>& combatantsTags,
                                                            const EnterStrongholdData& data) {
  // The tags and the data are captured by value, since the caller's references may be gone when
  // the infos arrive. The request goes out last, with this callback already in place.
  spectate_->RegisterOnReceiveSpectateBattleInfo([this, combatantsTags, data] {
    presenter_->RegisterOnSpectateButtonClick([this, data](const std::string& playerTag) {
      presenter_->Close();
      onStartSpectateBattle_();
      // The click brings only the player's tag; the room and the player's index needed to watch
      // are looked up by it.
      const PlayerBattleStateInfo state = battleStates_->GetPlayerBattleStateInfo(playerTag);
      prepareBattle_->StartSpectateGuildWarBattle(state.RoomID, state.PlayerIndex, data);
    });
    presenter_->RegisterOnClickExit([this] { ClosePanel(); });
    presenter_->Open(combatantsTags);
  });
  spectate_->GetSpectateBattleInfos({.CanJoinGuild = false, .PlayerTags = combatantsTags});
}

// The monster army.

void GuildWarMonsterArmyInfoHandler::OpenPanel(int areaId, int strongholdId) {
  presenter_->RegisterOnCloseButtonClick([this] { ClosePanel(); });
  presenter_->RegisterOnMonsterArmyDetailButtonClick([this](int heroId, int level) {
    // Besides the Demo type, the id and the level are all that the detail panel is given about the
    // monster.
    heroDetail_->OpenPanel({.HeroID = heroId, .Type = HeroBagGroupType::Demo}, {.HeroLevel = level});
  });
  presenter_->OpenPanel(areaId, strongholdId);
}

// The member rankings.

void GuildWarStrongholdRankingHandler::SetUp() {
  contribPage_->SetUp();
  damagePage_->SetUp();
  switcher_->SetLocalization(texts_->GetTextByKey("GuildBattleStrongholdMemberRankingTitle"),
                             texts_->GetTextByKey("GuildBattleContributionTab"),
                             texts_->GetTextByKey("GuildBattleHighestDamageTab"));
  switcher_->RegisterOnClickTag([this](int tab) {
    // Tab 0 is the contribution page and any other tab the damage page. OpenPanel turns the page
    // back into 0 or 1, so the two mappings must be changed together.
    currentPage_ = tab == 0 ? StrongholdRankingPage::Contrib : StrongholdRankingPage::TopDamage;
    OpenTargetPage_(currentPage_);
  });
  switcher_->RegisterOnClickExitButton([this] { ClosePanel(); });
  contribPage_->SetLocalization(texts_->GetTextByKey("GuildBattleTOP30Title"));
  damagePage_->SetLocalization(texts_->GetTextByKey("GuildBattleTOP5Title"));
}

void GuildWarStrongholdRankingHandler::OpenPanel(int areaId, int strongholdId) {
  // Both ids are stored before a page is opened, because OpenTargetPage_ reads them, also on later
  // tab clicks.
  areaID_ = areaId;
  strongholdID_ = strongholdId;
  switcher_->Show();
  // currentPage_ is not reset on closing, so the panel comes back on the page used last.
  switcher_->Select(currentPage_ == StrongholdRankingPage::Contrib ? 0 : 1);
  OpenTargetPage_(currentPage_);
}

void GuildWarStrongholdRankingHandler::OpenTargetPage_(StrongholdRankingPage page) {
  // Both pages are hidden and emptied whichever one is wanted. That way the other page does not
  // stay visible or hold its assets, and choosing the same tab again starts from an empty page.
  contribPage_->Hide();
  contribPage_->ClearAllSlot();
  damagePage_->Hide();
  damagePage_->ReleaseAllAssets();
  if (page == StrongholdRankingPage::Contrib) {
    // The rows are set before Show, so the page appears already filled.
    contribPage_->SetContents(contribRows_->GetContents(areaID_, strongholdID_));
    return contribPage_->Show();
  }
  damagePage_->SetData(damageRows_->GetData(areaID_, strongholdID_));
  damagePage_->Show();
}

void GuildWarStrongholdRankingHandler::ClosePanel() {
  switcher_->Hide();
  // Without this clean-up the open page would keep its rows or assets until the panel is opened
  // again.
  contribPage_->Hide();
  contribPage_->ClearAllSlot();
  damagePage_->Hide();
  damagePage_->ReleaseAllAssets();
}

void GuildWarStrongholdRankingHandler::RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) {
  // Both pages need the callback, so the first gets a copy and only the last use moves it.
  contribPage_->RegisterOnNeedOpenPlayerInfo(action);
  damagePage_->RegisterOnNeedOpenPlayerInfo(std::move(action));
}

}  // namespace zandrel
