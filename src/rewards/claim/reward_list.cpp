/*
 * Turns awards into slot data and shows them as a list of slots that pop up in turn, with one
 * button to confirm. Both ways of opening the panel have the builder make the slots and then meet
 * in `Open_`, which sets the confirm action, shows the view and fills it. Confirming hides the
 * panel before the caller's callback runs.
 */
#include "rewards/claim/reward_list.h"

#include <algorithm>

#include "boosts/model/arcane_parser.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"
#include "heroes/model/hero_parser.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {

REGISTER_VIEW(ChestRewardListSlotView)
REGISTER_VIEW(ChestRewardListView)

ChestRewardListSlotData ChestRewardListDataBuilder::BuildChestRewardListData(AwardDefine award) const {
  ChestRewardListSlotData slot{.ConvertToCoinAmount = award.ExchangeCredit};
  // `award` is a copy, so folding the hero kinds into `Hero` here leaves the caller's award as it
  // was. The content lookup below then sees the folded type.
  if (HeroAwardTypeChecker::IsHero(award.Type())) {
    award.AwardType = static_cast<int>(CommonAwardType::Hero);
    slot.IsLegendHero = heroes_->GetHeroRarity(award.AwardItemID) == HeroRarity::Legend;
    slot.IsNew = heroes_->IsHeroNew(award.AwardItemID);
  } else if (award.Type() == CommonAwardType::Arcane) {
    slot.IsNew = !arcanes_->CheckHaveTargetArcane(static_cast<ArcaneIDType>(award.AwardItemID));
  }
  slot.Content = awards_->GetAwardContentData(award);
  // A chest's slot shows its amount in place of the message from the lookup: three chests read
  // "x3".
  if (IsChestAward(award.Type())) slot.Content.AwardMessage = Format("x{0}", award.AwardNumber);
  return slot;
}

void ChestRewardListSlotView::SetContent(const ChestRewardListSlotData& data) {
  tile_->SetContent(data.Content);
  legend_->SetActive(data.IsLegendHero);
  new_->SetActive(data.IsNew);
  converted_->SetActive(data.ConvertToCoinAmount > 0);
  coins_->SetText(Format("x{0}", data.ConvertToCoinAmount));
}

void ChestRewardListSlotView::PopUp(int place) {
  // The clip begins with a wait, of which the earlier places skip more.
  constexpr float kWaitShare = 0.75f;
  constexpr float kSharePerPlace = 0.05f;
  // Place 0 starts at 0.75 of the clip, place 5 at 0.5 and place 15 at 0. From there on `max`
  // holds the start at 0, so later places pop up together.
  animator_->Play("PopUp", std::max(0.f, kWaitShare - kSharePerPlace * static_cast<float>(place)));
}

void ChestRewardListSlotView::SetVibration(bool on) { on ? shaker_->Play("Shake") : shaker_->Stop(); }

void ChestRewardListView::BuildContent(const std::vector<ChestRewardListSlotData>& awards) {
  // The same view is filled again at each opening, so the scroll offset goes back to zero first.
  scrolled_->Rect().SetAnchoredPosition({});
  slots_.Show(awards, [](ChestRewardListSlotView& slot, const ChestRewardListSlotData& award, int place) {
    slot.SetContent(award);
    slot.PopUp(place);
  });
}

void ChestRewardListPresenter::OpenPanel(const std::vector<PurchasePackDefine>& groups, Callback<> onConfirm) {
  std::vector<ChestRewardListSlotData> slots;
  for (const AwardDefine& award :
       InChestRewardDataSorter::SortByPerformancePriority(RewardDataConverter::CombineToOneChest(groups))) {
    slots.push_back(builder_->BuildChestRewardListData(award));
  }
  Open_(slots, std::move(onConfirm));
}

void ChestRewardListPresenter::OpenNewHeroes(const std::vector<int>& heroIds, Callback<> onConfirm) {
  std::vector<ChestRewardListSlotData> slots;
  for (const int heroId : heroIds) {
    const auto slot = builder_->BuildChestRewardListData(MakeAward(CommonAwardType::Hero, heroId, 1));
    // Takes only the content from the built slot: the legend mark and the coins stay off, and
    // `IsNew` is set whatever the parser answered.
    slots.push_back({.Content = slot.Content, .IsNew = true});
  }
  Open_(slots, std::move(onConfirm));
}

void ChestRewardListPresenter::Open_(const std::vector<ChestRewardListSlotData>& slots, Callback<> onConfirm) {
  sounds_->Play(SoundClip::NormalButton);
  ChestRewardListView& view = view_->View();
  view.RegisterOnClickConfirmButtonEvent([this, onConfirm] {
    // Closes first, so that a callback which opens this panel again does not have it hidden at
    // once.
    ClosePanel();
    onConfirm();
  });
  view.Show();
  view.BuildContent(slots);
}

void ChestRewardListPresenter::ClosePanel() {
  if (view_->IsViewActive()) view_->View().Hide();
}

}  // namespace zandrel
