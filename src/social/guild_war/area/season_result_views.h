// The last season's result. Guild names are other players' text: drawn literally.
#pragma once

#include <string>

#include "social/guild_war/boards/guild_board_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct GuildWarSeasonResultViewTextData {
  std::string TitleText;
  std::string TopText;
  std::string SelfText;
  std::string NextSeasonGroupTitleText;
};

// The last season's top three guilds of the group, and the own guild with the group it goes to.
class GuildWarSeasonResultView : public UIViewBase {
 public:
  void SetTexts(const GuildWarSeasonResultViewTextData& texts);
  int TopCardCount() const { return static_cast<int>(topCards_.size()); }
  GuildWarRankingGuildPageContentView& TopCard(int index) { return topCards_[index]; }
  GuildWarRankingGuildPageContentView& SelfCard() { return *selfCard_; }
  void SetNextSeasonGroup(const std::string& group) { nextGroup_->SetText(group); }
  void RegisterOnClickClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> top_{this, "top_title"};
  Child<UITextView> self_{this, "self_title"};
  Child<UITextView> nextGroupTitle_{this, "next_group_title"};
  Child<UITextView> nextGroup_{this, "next_group"};
  Children<GuildWarRankingGuildPageContentView> topCards_{this, "top_card"};
  Child<GuildWarRankingGuildPageContentView> selfCard_{this, "self_card"};
};

}  // namespace zandrel
