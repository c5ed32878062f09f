/*
 * Switches between the two ranking pages of one stronghold. OpenPanel stores the ids that
 * OpenTargetPage_ needs again when a tab is clicked later. SetUp comes first, since it wires the
 * tabs and the exit button. The chosen page outlives ClosePanel, so the next opening starts on it.
 */
#include "social/guild_war/stronghold/stronghold_ranking_handlers.h"

#include "framework/localization/localization.h"
#include "social/guild_war/stronghold/stronghold_ranking_builders.h"
#include "social/guild_war/stronghold/stronghold_ranking_views.h"

namespace zandrel {

void GuildWarStrongholdRankingHandler::SetUp() {
  contribPage_->SetUp();
  damagePage_->SetUp();
  switcher_->SetLocalization(texts_->GetTextByKey("GuildBattleStrongholdMemberRankingTitle"),
                             texts_->GetTextByKey("GuildBattleContributionTab"),
                             texts_->GetTextByKey("GuildBattleHighestDamageTab"));
  switcher_->RegisterOnClickTag([this](int tab) {
    // Tab 0 is contributions, the order in which the tab texts are passed above; any other index
    // means top damage.
    currentPage_ = tab == 0 ? StrongholdRankingPage::Contrib : StrongholdRankingPage::TopDamage;
    OpenTargetPage_(currentPage_);
  });
  switcher_->RegisterOnClickExitButton([this] { ClosePanel(); });
  contribPage_->SetLocalization(texts_->GetTextByKey("GuildBattleTOP30Title"));
  damagePage_->SetLocalization(texts_->GetTextByKey("GuildBattleTOP5Title"));
}

void GuildWarStrongholdRankingHandler::OpenPanel(int areaId, int strongholdId) {
  areaID_ = areaId;
  strongholdID_ = strongholdId;
  switcher_->Show();
  // Reverses the mapping made in SetUp. Casting the enum would pick the wrong tab, because
  // TopDamage has the value 0 there.
  switcher_->Select(currentPage_ == StrongholdRankingPage::Contrib ? 0 : 1);
  OpenTargetPage_(currentPage_);
}

void GuildWarStrongholdRankingHandler::OpenTargetPage_(StrongholdRankingPage page) {
  // Both pages are hidden and emptied whichever is wanted, so neither stays behind the other, and
  // the rows are built anew from the current state.
  contribPage_->Hide();
  contribPage_->ClearAllSlot();
  damagePage_->Hide();
  damagePage_->ReleaseAllAssets();
  if (page == StrongholdRankingPage::Contrib) {
    contribPage_->SetContents(contribRows_->GetContents(areaID_, strongholdID_));
    return contribPage_->Show();
  }
  damagePage_->SetData(damageRows_->GetData(areaID_, strongholdID_));
  damagePage_->Show();
}

void GuildWarStrongholdRankingHandler::ClosePanel() {
  switcher_->Hide();
  contribPage_->Hide();
  contribPage_->ClearAllSlot();
  damagePage_->Hide();
  damagePage_->ReleaseAllAssets();
}

void GuildWarStrongholdRankingHandler::RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) {
  // Copied here because the next line still needs the callback, and may then move it.
  contribPage_->RegisterOnNeedOpenPlayerInfo(action);
  damagePage_->RegisterOnNeedOpenPlayerInfo(std::move(action));
}

}  // namespace zandrel
