/*
 * Opens the tips over the hero bag when a guild deck is opened and the stored build number differs
 * from the running one. The presenter asks the seen-model first, then loads the view and fills it
 * with texts whose life figures come from the stronghold and monster tables.
 */
#include "social/guild_war/area/hero_bag_tutorial_presenters.h"

#include "app/model/game_version.h"
#include "decks/model/cooling_decks.h"
#include "framework/localization/localization.h"
#include "social/guild_war/area/hero_bag_tutorial_views.h"

namespace zandrel {

// One stronghold stands for its whole rank: its monster team's TeamHP is the figure shown.
int GuildWarHeroBagTutorialDataBuilder::TeamHp_(StrongholdRankType rank) const {
  return monsters_->GetMonsterTeamDefine(strongholds_->GetAnyStrongholdByRank(rank).MonsterTeamID).TeamHP;
}

GuildWarHeroBagTutorialData GuildWarHeroBagTutorialDataBuilder::GetData() const {
  using enum StrongholdRankType;
  // The order must follow the struct's fields; all are strings, so a swap would still compile.
  return {texts_->GetTextByKey("GuildBattleGameTipsTitle"),
          texts_->GetTextByKey("GuildBattleGameTipsExplain"),
          texts_->GetTextByKey("GuildBattleGameTipsSkillWeakenHP"),
          texts_->GetTextByKey("GuildBattleGameTipsSkillMaximumHP"),
          texts_->GetTextByKey("GuildBattleGameTipsCommon_1", TeamHp_(Common)),
          texts_->GetTextByKey("GuildBattleGameTipsRare_1", TeamHp_(Rare)),
          texts_->GetTextByKey("GuildBattleGameTipsEpic_1", TeamHp_(Epic)),
          texts_->GetTextByKey("GuildBattleGameTipsLeader_1", TeamHp_(Legendary))};
}

void SeenGuildWarHeroBagTutorialTxtModel::WriteDefaultData() {
  if (std::optional<int> seen = file_.TryLoad()) {
    seenBuild_ = *seen;
    return;
  }
  seenBuild_ = 0;
  file_.DeleteFile();
  file_.Save(0);
}

bool SeenGuildWarHeroBagTutorialTxtModel::CheckHasSeen() const {
  // Tests equality, so an older build also counts as unseen.
  return seenBuild_ == GameVersionGetter::GetSVNNumber();
}

void SeenGuildWarHeroBagTutorialTxtModel::HasSeen() {
  seenBuild_ = GameVersionGetter::GetSVNNumber();
  file_.DeleteFile();
  file_.Save(seenBuild_);
}

void GuildWarHeroBagTutorialPresenter::CheckNeedOpen(CoolingDeckType deckType) {
  if (deckType != CoolingDeckType::Guild || seen_->CheckHasSeen()) return;
  // Recorded before the load, so a second call while the view is loading returns early.
  seen_->HasSeen();
  view_->Load([this] {
    GuildWarHeroBagTutorialView& view = view_->View();
    view.RegisterOnClickExitButton([this] { view_->Destroy(); });
    view.SetData(data_->GetData());
    view.Show();
  });
}

}  // namespace zandrel
