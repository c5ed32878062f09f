#include "offers/widgets/gift_pack_content_builder.h"

#include "framework/text/format.h"
#include "rewards/common_award_observer.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

std::vector<Handle<Object>> GiftPackContentBuilder::BuildPackContent(const std::vector<AwardDefine>& awards,
                                                                     Callback<int> onClickHero) const {
  std::vector<Handle<Object>> tiles;
  for (const AwardDefine& award : packs_->GetShownAwards(awards)) {
    Callback<> onClick;
    if (onClickHero && award.Type() == CommonAwardType::Hero)
      onClick = [onClickHero, heroId = award.AwardItemID] { onClickHero(heroId); };
    tiles.emplace_back(awards_->GetInteractiveAwardObject(award, onClick));
  }
  return tiles;
}

std::vector<Handle<Object>> GiftPackContentBuilder::BuildDialogProbabilityViews(
    const std::vector<AwardDefine>& awards) const {
  if (!GiftPackAwardParser::IsDrawHero(awards)) return {};
  std::vector<Handle<Object>> lines(packs_->GetShownAwards(awards).size());
  for (Handle<Object>& line : lines) {
    line = &Instantiate("offers/probability");
    UITextView& label = line->Find("chance")->Add<UITextView>();
    label.SetUp();
    label.SetText(Format("{0:N1}%", 100.f / static_cast<float>(lines.size())));
  }
  return lines;
}

}  // namespace zandrel
