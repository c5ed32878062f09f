/*
 * Turns a stronghold's rune ids into display data and hands it to the view as two titled groups.
 * The panel's own title is set once in SetUp, while OpenPanel looks up the runes and group titles
 * again on each call.
 */
#include "social/guild_war/stronghold/rune_list_presenters.h"

#include "boosts/model/rune_tables.h"
#include "framework/localization/localization.h"

namespace zandrel {

void StrongholdRuneListPresenter::SetUp() { view_->SetLocalization(texts_->GetTextByKey("GuildWarStrongholdRune")); }

void StrongholdRuneListPresenter::OpenPanel(int areaId, int strongholdId) {
  const StrongholdRuneDefine& runes = defines_->GetStrongholdDefine(areaId, strongholdId).StrongholdRuneDefine;
  // The values follow the order of the struct's fields: the opponents' title, the player's title,
  // then two empty lists that the loops below fill.
  StrongholdRuneListData data{
      texts_->GetTextByKey("GuildWatchOpponentParty"), texts_->GetTextByKey("GuildWatchOurParty"), {}, {}};
  for (int rune : runes.OpponentRunes) data.OppoRunes.push_back(runes_->GetPropertyData(rune));
  for (int rune : runes.SelfRunes) data.SelfRunes.push_back(runes_->GetPropertyData(rune));
  view_->Build(data);
  view_->Show();
}

}  // namespace zandrel
