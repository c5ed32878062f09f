// What every board of the country event shares: a player's row, and the frame of the own row over the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct CountryEventRankingBoardContentViewData {
  bool IsSelf = false;
  int Rank = 0;
  std::string PlayerName;
  std::string EventScoreTitle;
  uint64_t EventScore = 0;
  bool IsInRanking = false;
  std::string NotInRanking;
};

// The places that wear a medal.
constexpr int kMedals = 3;

// Places 1 to 3 wear their medal; a later place shows its number, and none the text for it.
void ShowRank(bool isInRanking, int rank, std::string_view notInRanking, const Children<Object>& medals,
              UITextView& number);

// One player on a board: a medal for places 1 to 3, else the place or "not on the list", the name as typed and the
// score. The player's own row is gilded.
class CountryEventRankingBoardContentView : public UIViewBase {
 public:
  static constexpr float kHeight = 112;

  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 protected:
  void SetCommonData_(const CountryEventRankingBoardContentViewData& data);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Object> selfBg_{this, "own"};
  Child<Object> othersBg_{this, "others"};
  Children<Object> medals_{this, "medal"};
  Child<UITextView> othersRank_{this, "rank"};
  Child<UITextView> playerName_{this, "name"};
  Child<UITextView> eventScoreTitle_{this, "score_title"};
  Child<UITextView> eventScore_{this, "score"};
};

// A board: its self row above a recycled list of the top players. `Row` is the row's view.
template <class Row>
class CountryEventBoardBase : public UIViewBase {
 public:
  void RegisterOnSelfRankButtonClick(Callback<> action) { selfRow_->RegisterOnClick(std::move(action)); }
  // The row at an index, each time the list shows it.
  void RegisterOnNeedSetRankData(Callback<int, Row&> action) { onNeedSetRankData_ = std::move(action); }

 protected:
  void SetUpHook_() override {
    list_->RegisterOnNeedGetItemHeight([](int) { return Row::kHeight; });
    list_->RegisterOnNeedSetItemData<Row>([this](int index, Row& row) { onNeedSetRankData_(index, row); });
    Hide();
  }
  template <class Data>
  void SetBoard_(const Data& data) {
    refreshDataTime_->SetText(data.RefreshDataTime);
    selfRankTitle_->SetText(data.SelfRankTitle);
    selfRow_->SetData(data.SelfRank);
    othersRankTitle_->SetText(data.OthersRankTitle);
    list_->template Activate<Row>(data.OthersRankAmount, kPadding, kPadding);
  }
  Child<Row>& SelfRow_() { return selfRow_; }

 private:
  static constexpr float kPadding = 6;

  Child<UITextView> refreshDataTime_{this, "refresh_time"};
  Child<UITextView> selfRankTitle_{this, "self_title"};
  Child<Row> selfRow_{this, "self_row"};
  Child<UITextView> othersRankTitle_{this, "others_title"};
  Child<RecyclableScrollRect> list_{this, "list"};
  Callback<int, Row&> onNeedSetRankData_;
};

}  // namespace zandrel
