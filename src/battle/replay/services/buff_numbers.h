// The numbers that float up beside a player's panel whenever one of its values changes.
#pragma once

#include <string>
#include <vector>

#include "battle/replay/services/effects.h"
#include "battle/result/engine/engine_io.h"
#include "engine/assets/fields.h"
#include "engine/widgets/image.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class BattleMainStateModel;
class LocalizationTextDefineModel;

class BuffNumberView : public BasicSkillEffectView {
 public:
  // `look` is an item of content/data/battle/buff_numbers.xml.
  void SetLook(const Fields& look);
  // Without a second value its label and icon are hidden.
  void SetValue(std::string_view value, std::string_view secondValue);
  // The size of its place, by which its look's size is multiplied.
  void SetPlaceScale(float scale) { placeScale_ = scale; }
  // While the cards are arranged it pops and rises less, within the narrow room beside the rows.
  void ShowAsArranging();

 private:
  float placeScale_ = 1;
  Child<Object> body_{this, "body"};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> value_{this, "value"};
  Child<Object> second_{this, "second"};
  Child<UITextView> value2_{this, "value2"};
  Child<Object> toMana_{this, "to_mana"};
  Child<Image> manaArrow_{this, "mana_arrow"};
};

// The layer of the numbers. Those that a player gets at the same time stand on separate lines.
class BuffNumberViewPool : public UIViewBase {
 public:
  BuffNumberView& Take(PlayerType player);

 private:
  void SetUpHook_() override;

  Inject<BattleMainStateModel> state_;
  SceneObjectPool<BuffNumberView> pool_;
  PerPlayer<std::vector<BuffNumberView*>> lines_;
};

class BuffNumberViewPoolFactory {
 public:
  // The number is already on its way; the caller may move it. Losses are negative.
  BuffNumberView& Show(const FloatingNumber& number);

 private:
  Inject<BuffNumberViewPool> layer_;
  Inject<LocalizationTextDefineModel> texts_;
  std::vector<Fields> looks_ = DataAsset("battle/buff_numbers").List("kinds");
};

}  // namespace zandrel
