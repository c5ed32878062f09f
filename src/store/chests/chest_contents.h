// What a chest promises, as its dialog and its small tip list it.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ChestArcaneAwardDefineTable;
class ChestCreditAwardDefineTable;
class ChestHeroAwardDefineTable;
class HeroRaritySettingTable;
class LocalizationTextDefineModel;
enum class HeroRarity;
struct ChestDefineData;
struct FireChestRankProbDefine;
struct HeroPoolChestStoreDefine;
struct IconSettingTable;

// One row of either list. Amount is drawn with an "x" before it.
struct RewardSlotData {
  std::string Title;
  Sprite Icon;
  int Amount = 0;
};

struct ChestContents {
  std::string CreditsText;     // Empty without credits.
  std::string HeroAmountText;  // Empty without heroes.
  // Heroes by falling rarity, then arcanes.
  std::vector<RewardSlotData> Guaranteed;
  // In the same order as Guaranteed. Each entry has an Amount of 1, and its title may stand in
  // both lists.
  std::vector<RewardSlotData> Chances;
};

// Keeps nothing between calls: each Build reads the tables and returns a new value that the caller
// owns.
class ChestContentsBuilder {
 public:
  // Looks up each award by its type and Id. Types other than credits, heroes and arcanes add
  // nothing.
  ChestContents Build(const ChestDefineData& chest) const;
  // The credits come as a range from the chest itself, not from the credit table.
  ChestContents Build(const HeroPoolChestStoreDefine& chest) const;
  // Leaves CreditsText empty, as this overload sets no credits.
  ChestContents Build(const FireChestRankProbDefine& chest) const;

 private:
  // The server's odds are expected numbers of cards: the whole part is certain.
  ChestContents FromOdds_(int heroNum, const std::vector<float>& heroOdds, float arcaneOdds, bool isRestAChance) const;
  // A rarity with neither a guaranteed card nor a chance adds no row, so callers may pass each
  // rarity unchecked.
  void AddHeroes_(ChestContents& contents, HeroRarity rarity, int guaranteed, bool hasChance) const;
  void AddArcanes_(ChestContents& contents, int guaranteed, bool hasChance) const;

  Inject<ChestCreditAwardDefineTable> credits_;
  Inject<ChestHeroAwardDefineTable> heroes_;
  Inject<ChestArcaneAwardDefineTable> arcanes_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<IconSettingTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
};

class RarityHintSlot : public UIViewBase {
 public:
  void SetData(const RewardSlotData& data);

 private:
  Child<UITextView> title_{this, "title"};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> amount_{this, "amount"};
};

// Template: store/chests/contents. A section without entries is hidden.
class ChestContentsView : public UIViewBase {
 public:
  // With `showEmptyTotals` the totals stay visible, reading "0", even if the chest has neither
  // heroes nor credits. Otherwise one text that is not empty is enough to show both, the empty one
  // as "0".
  void SetData(const ChestContents& contents, bool showEmptyTotals);

 private:
  Child<Object> totals_{this, "totals"};
  Child<UITextView> heroAmount_{this, "heroes/amount"};
  Child<UITextView> credits_{this, "credits/amount"};
  Child<Object> guaranteedSection_{this, "guaranteed"};
  Child<Object> chancesSection_{this, "chances"};
  // Its rows sit inside the "guaranteed" object, so switching that section off hides them too; the
  // chances are built alike.
  ViewList<RarityHintSlot> guaranteed_{this, "guaranteed/hints", "store/chests/rarity_hint"};
  ViewList<RarityHintSlot> chances_{this, "chances/hints", "store/chests/rarity_hint"};
};

}  // namespace zandrel
