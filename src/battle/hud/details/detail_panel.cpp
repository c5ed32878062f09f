#include "battle/hud/details/detail_panel.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr float kMaxListHeight = 700;

}  // namespace

std::string ReductionPercentage(float factor) { return Format("{0}%", int64_t{100} - RoundToInt(factor * 100)); }

void SingleBuffDetailSlotView::SetLine(const DetailLine& line) {
  row_->SetActive(!line.IsHeading);
  heading_->SetVisible(line.IsHeading);
  (line.IsHeading ? heading_ : content_)->SetText(line.Content);
  icon_->SetSprite(line.Icon);
}

void DetailPanelView::Open(PlayerType side, const std::vector<DetailLine>& lines) {
  const bool isSelf = side == PlayerType::Self;
  side_->SetTextByKey(isSelf ? "GuildWatchOurParty" : "GuildWatchOpponentParty");
  side_->SetColor(ThemeColor(isSelf ? "good" : "bad"));
  lines_.Show(lines, [](SingleBuffDetailSlotView& view, const DetailLine& line) { view.SetLine(line); });
  Show();
  GetRect().UpdateLayout();
  scroll_->GetObject().Rect().SetHeight(std::min(scroll_->Content().Rect().Size().y, kMaxListHeight));
  scroll_->SetOffset({});
}

void DetailPanelView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  outside_->RegisterOnClick([this] { Hide(); });
  Hide();
}

}  // namespace zandrel
