/*
 * Turns three kinds of chest definition into one ChestContents and puts it on screen. A
 * ChestDefineData is resolved award by award through the design tables, while the hero pool and
 * fire chests bring expected numbers of cards, which FromOdds_ splits into a certain part and a
 * chance. Both ways end in AddRows, so the views need not know where a row came from.
 * ChestContentsView then fills the totals and the two lists, and hides what has no entries.
 */
#include "store/chests/chest_contents.h"

#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_looks.h"
#include "net/protocols/rewards/fire_chests.h"
#include "net/protocols/store/chest_store.h"
#include "rewards/model/chest_parser.h"

namespace zandrel {
namespace {

// One kind of card can give two rows: guaranteed 2 with a chance adds an x2 row to Guaranteed and
// an x1 row to Chances. With 0 and no chance it adds none.
void AddRows(ChestContents& contents, const std::string& title, const Sprite& icon, int guaranteed, bool hasChance) {
  if (guaranteed > 0) contents.Guaranteed.push_back({title, icon, guaranteed});
  if (hasChance) contents.Chances.push_back({title, icon, 1});
}

}  // namespace

REGISTER_VIEW(RarityHintSlot)
REGISTER_VIEW(ChestContentsView)

ChestContents ChestContentsBuilder::Build(const ChestDefineData& chest) const {
  ChestContents contents;
  int arcanes = 0;
  bool mayHoldArcane = false;
  for (const ChestAwardTypeData& award : chest.Awards) {
    if (award.Type == CommonAwardType::Credit) {
      // The first credit award that gives a text wins; later ones are not joined to it.
      if (contents.CreditsText.empty()) contents.CreditsText = credits_->GetCreditRangeText(award.Id);
    } else if (award.Type == CommonAwardType::Hero) {
      const ChestHeroAwardDefineData& row = heroes_->GetDefine(award.Id);
      if (contents.HeroAmountText.empty()) contents.HeroAmountText = ToText(row.TotalHeroReward);
      // Despite the names, LegendChance is passed as the guaranteed number, and ChancesLegend only
      // tells whether there is a chance of more. The two rows below work alike.
      AddHeroes_(contents, HeroRarity::Legend, row.LegendChance, row.ChancesLegend > 0);
      AddHeroes_(contents, HeroRarity::Epic, row.EpicChance, row.ChancesEpic > 0);
      AddHeroes_(contents, HeroRarity::Rarity, row.RarityChance, row.ChancesRarity > 0);
    } else if (award.Type == CommonAwardType::Arcane) {
      // Takes the first amount that is not 0, whereas a chance in any arcane award is enough. Both
      // are gathered here and added after the loop, so arcanes come last and in one entry per
      // list.
      if (arcanes == 0) arcanes = arcanes_->GetAmount(award.Id);
      mayHoldArcane |= arcanes_->HasChance(award.Id);
    }
  }
  AddArcanes_(contents, arcanes, mayHoldArcane);
  return contents;
}

ChestContents ChestContentsBuilder::Build(const HeroPoolChestStoreDefine& chest) const {
  ChestContents contents = FromOdds_(chest.HeroNum, chest.HeroProb, chest.ArcaneProb, false);
  const auto& [least, most] = chest.CreditProb;
  // A range of 100 to 250 reads "100 - 250"; 0 to 0 reads "0", which is not blank, so the view
  // keeps its totals.
  contents.CreditsText = least == 0 && most == 0 ? "0" : Format("{0} - {1}", least, most);
  return contents;
}

ChestContents ChestContentsBuilder::Build(const FireChestRankProbDefine& chest) const {
  // With `true` a fraction above a certain card is listed as well: odds of 1.4 give x1 guaranteed
  // and x1 as a chance. The hero pool chest passes `false` and lists only the guaranteed card.
  return FromOdds_(chest.HeroNum, chest.HeroProb, chest.ArcaneProb, true);
}

ChestContents ChestContentsBuilder::FromOdds_(int heroNum, const std::vector<float>& heroOdds, float arcaneOdds,
                                              bool isRestAChance) const {
  const auto hasChance = [&](float odds) {
    // Odds of 0.4 are a chance for both kinds of chest, and whole odds such as 2.0 for neither.
    return odds > static_cast<float>(ToInt(odds)) && (isRestAChance || odds < 1);
  };
  ChestContents contents{.HeroAmountText = ToText(heroNum)};
  for (const HeroRarity rarity : {HeroRarity::Legend, HeroRarity::Epic, HeroRarity::Rarity}) {
    // A list too short to reach this rarity counts as odds of 0, which adds no row.
    const float odds = HasIndex(heroOdds, rarity) ? At(heroOdds, rarity) : 0;
    AddHeroes_(contents, rarity, ToInt(odds), hasChance(odds));
  }
  AddArcanes_(contents, ToInt(arcaneOdds), hasChance(arcaneOdds));
  return contents;
}

void ChestContentsBuilder::AddHeroes_(ChestContents& contents, HeroRarity rarity, int guaranteed,
                                      bool hasChance) const {
  AddRows(contents, texts_->GetTextByKey(Format("HeroRarity{0}", rarity)), rarities_->GetHeroArenaHintIcon(rarity),
          guaranteed, hasChance);
}

void ChestContentsBuilder::AddArcanes_(ChestContents& contents, int guaranteed, bool hasChance) const {
  AddRows(contents, texts_->GetTextByKey("DeckArcane"), icons_->ArcaneIcon, guaranteed, hasChance);
}

void RarityHintSlot::SetData(const RewardSlotData& data) {
  title_->SetText(data.Title);
  icon_->SetSprite(data.Icon);
  amount_->SetText(Format("x{0}", data.Amount));
}

void ChestContentsView::SetData(const ChestContents& contents, bool showEmptyTotals) {
  totals_->SetActive(showEmptyTotals || !contents.HeroAmountText.empty() || !contents.CreditsText.empty());
  heroAmount_->SetText(contents.HeroAmountText.empty() ? "0" : contents.HeroAmountText);
  credits_->SetText(contents.CreditsText.empty() ? "0" : contents.CreditsText);
  const auto fill = [](RarityHintSlot& slot, const RewardSlotData& data) { slot.SetData(data); };
  guaranteed_.Show(contents.Guaranteed, fill);
  chances_.Show(contents.Chances, fill);
  // Asks the lists themselves, so this must come after both have been filled.
  guaranteedSection_->SetActive(!guaranteed_.empty());
  chancesSection_->SetActive(!chances_.empty());
}

}  // namespace zandrel
