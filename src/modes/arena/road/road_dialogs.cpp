/*
 * Fills two dialogs once their views have loaded. The rank dialog shows the chest speed-up, the
 * coins and the chests for a rank, matching each chest widget to its data by a name stored on the
 * widget. The choice dialog lists the heroes of one reward, and its claim buttons send the claim
 * and hide the dialog.
 */
#include "modes/arena/road/road_dialogs.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/chest_parser.h"

namespace zandrel {

REGISTER_VIEW(ArenaInfoView)
REGISTER_VIEW(ArenaSelectHeroView)

void ArenaInfoPresenter::OpenPanel(int rank) {
  // The rank is captured by value because the callback may run after OpenPanel has returned.
  view_->Load([this, rank] {
    ArenaInfoView& view = view_->View();
    view.Badge->SetRank(rank);
    view.ChestAccelerateTime->SetText(Format("{0} {1}", kChestAccelerateHours, texts_->GetTextByKey("ParseHour")));
    view.RewardCoin->SetText(Format("x {0}", credits_->GetRewardCoin(rank)));
    for (const auto& chest : view.Chests) FillChest_(*chest, rank);
    view.Show();
  });
}

void ArenaInfoPresenter::FillChest_(ArenaInfoChestView& chest, int rank) {
  const auto name = ParseEnum<ChestName>(Fields::Of(chest.GetObject()).String("chest"));
  const std::vector<ChestHeroAmountData> amounts = chestParser_->GetAllChestHeroAmountByRank(rank);
  const ChestHeroAmountData* amount = FindBy(amounts, &ChestHeroAmountData::ChestType, name);
  // A chest without data is logged and shows the first entry's hero amount instead, while its tile
  // still uses its own name.
  if (!amount) LogError(Format("Not Found ChestData By rank:{0} and chestName: {1}", rank, EnumName(name)));
  chest.HeroAmount->SetText(ToText((amount ? *amount : At(amounts, 0)).HeroAmount));
  awards_->FillTile(*chest.Tile, {CommonAwardType::Chest, chests_->GetChestId(name, rank), 1});
}

void ArenaSelectHeroPresenter::OpenPanel(int claimIndex) {
  view_->Load([this, claimIndex] {
    ArenaSelectHeroView& view = view_->View();
    view.Show();
    // The claim index is the reward's Order, as the road passes it on a tap.
    const auto heroes = rewards_->GetAwards(rewards_->GetRewardDefineByClaimIndex(claimIndex));
    for (int choice = 0; choice < Count(heroes); ++choice) {
      // Blocks and heroes are paired by index, so the view needs at least as many blocks as the
      // reward has heroes.
      FillBlock_(view.Blocks[choice], heroes[choice]);
      view.Blocks[choice].ClaimButton->RegisterOnClick([this, claimIndex, choice] {
        // The block's index is the choice, 0 or 1 for a reward with two heroes, in the order
        // GetAwards gave them.
        observer_->ClaimReward(claimIndex, choice);
        view_->View().Hide();
      });
    }
  });
}

void ArenaSelectHeroPresenter::FillBlock_(ArenaSelectHeroBlock& block, const StandardCommonAwardData& hero) {
  // The id is copied into the callback because `hero` refers to a list that ends with the load
  // callback.
  awards_->FillTile(*block.Tile, hero, [this, heroId = hero.ItemId] { observer_->OpenHeroDetailPanel(heroId); });
  block.Name->SetText(awards_->GetAwardName(hero));
  const ProgressData exp = heroes_->GetHeroInfo(hero.ItemId, HeroTransState::Normal).ExpPreogressData;
  block.ExpBar->SetFillAmount(exp.Progress);
  block.ExpMessage->SetText(exp.Message);
  block.ExpAnimator->Play(exp.AnimClipName);
}

}  // namespace zandrel
