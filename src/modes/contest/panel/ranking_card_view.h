// One player's card on the contest's rankings.
#pragma once

#include "engine/widgets/image.h"
#include "modes/contest/panel/ranking_builder.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The first three places have a medal of their own, the others their number.
void ShowRank(Children<Object>& medals, Object& ordinary, UITextView& text, int rank);

class ContestBattleRankingBoardsCardView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/ranking_card";

  void SetData(const ContestBattleRankingBoardsCardViewData& data);
  void RegisterOnOpenPlayerIdentityButtonClick(Callback<> action) { identity_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> name_{this, "name"};
  Child<UITextView> battles_{this, "battles"};
  Child<UITextView> points_{this, "points"};
  Child<Image> avatar_{this, "avatar"};
  Child<Image> frame_{this, "frame"};
  Child<Object> selfBackground_{this, "self"};
  Child<Object> otherBackground_{this, "other"};
  Children<Object> topRanks_{this, "top"};
  Child<UITextView> rank_{this, "rank"};
  Child<UIButtonView> identity_{this, "identity"};
};

}  // namespace zandrel
