// The list of what the area's ranking pays: the look of its top bands, its rows and the list.
#pragma once

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "net/protocols/guild/war_defines.h"
#include "social/guild_war/model/war_boards.h"

namespace zandrel {

class GuildWarAreaRankingRewardView;
class LocalizationTextDefineModel;
struct GuildWarRankingRewardContentViewData;

// Sprites for ranks 1 to 3 are separate fields, so raising LastTopRank widens what counts as top
// but adds no new frame or icon.
struct GuildWarAreaRankRewardDefine {
  int LastTopRank = 3;
  Sprite Rank1Frame, Rank2Frame, Rank3Frame, OtherRankFrame;
  Sprite Rank1Icon, Rank2Icon, Rank3Icon;
};

class GuildWarRankingRewardContentViewDataBuilder {
 public:
  GuildWarRankingRewardContentViewDataBuilder();
  GuildWarRankingRewardContentViewData BuildData(const GuildRankAwardDefine& define) const;
  const GuildWarAreaRankRewardDefine& Define() const { return define_; }

 private:
  // Set once in the constructor; BuildData only reads it.
  GuildWarAreaRankRewardDefine define_;
};

class GuildWarAreaRankingRewardPresenter {
 public:
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<GuildWarAreaRankingRewardView>> view_;
  // Read inside the view's load callback, so the awards must have arrived by then; the handler
  // opens the panel from its request's callback for that reason.
  Inject<GetGuildWarGroupRankingAwardDefineProtocolModel> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarRankingRewardContentViewDataBuilder> rows_;
};

}  // namespace zandrel
