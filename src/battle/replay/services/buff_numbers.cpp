#include "battle/replay/services/buff_numbers.h"

#include <algorithm>

#include "battle/model/state/room_state.h"
#include "battle/replay/stage.h"
#include "engine/animation/animator.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

std::string Signed(int value, bool forceNegative) {
  if (value == 0 && forceNegative) return "-0";
  return Format(value >= 0 ? "+{0}" : "{0}", value);
}

// The looks tell whose mana grows as the local player sees it, and the opponent's "self" is that player's opponent.
BuffNumberType SeenByLocalPlayer(PlayerType player, BuffNumberType type) {
  using enum BuffNumberType;
  constexpr std::pair<BuffNumberType, BuffNumberType> kCrossed[] = {{HpToOpponentMana, HpToSelfMana},
                                                                    {ShieldToOpponentMana, ShieldToSelfMana}};
  if (player == PlayerType::Self) return type;
  for (const auto& [one, other] : kCrossed) {
    if (type == one || type == other) return type == one ? other : one;
  }
  return type;
}

}  // namespace

REGISTER_VIEW(BuffNumberViewPool)

void BuffNumberView::SetLook(const Fields& look) {
  icon_->SetSprite(look.Sprite("icon"));
  value_->SetColor(look.Color("color"));
  body_->Rect().SetScale(look.Float("scale", 1) * placeScale_);
  toMana_->SetActive(look.Has("manaArrow"));
  if (look.Has("manaArrow")) manaArrow_->SetSprite(look.Sprite("manaArrow"));
}

void BuffNumberView::ShowAsArranging() { GetObject().Get<Animator>()->Play("ShowArranging"); }

void BuffNumberView::SetValue(std::string_view value, std::string_view secondValue) {
  value_->SetText(value);
  value2_->SetText(secondValue);
  second_->SetActive(!secondValue.empty());
}

void BuffNumberViewPool::SetUpHook_() {
  pool_.SetUp("battle/replay/buff_number", GetObject());
  pool_.PreInstantiate(1);
}

BuffNumberView& BuffNumberViewPool::Take(PlayerType player) {
  for (std::vector<BuffNumberView*>& lines : lines_) {
    std::ranges::replace_if(
        lines, [this](const BuffNumberView* view) { return view && pool_.IsFree(*view); }, nullptr);
  }
  std::vector<BuffNumberView*>& lines = lines_[player];
  const auto line = std::ranges::find(lines, nullptr) - lines.begin();
  if (!HasIndex(lines, line)) lines.emplace_back();
  BuffNumberView& number = *(At(lines, line) = &pool_.Get());

  // While the cards are arranged the player's rows fill the opponent's half and its hand of heroes the player's, so the
  // numbers stand smaller beside them: the opponent's side by side on its panel, between its bars and the round's clock
  // and below the round's label; the player's right of the ready button.
  const bool isArranging = state_->GetCurrentState() == BattleState::DeployCard;
  const std::string place =
      Format("{0}{1}", player == PlayerType::Self ? "self" : "opponent", isArranging ? "Arranging" : "");
  const Fields fields = Fields::Of(GetObject());
  const Vec2 first = fields.Pair(place + "FirstLine");
  const Vec2 step = fields.Pair(place + "LineStep");
  const float inwards = static_cast<float>(line % fields.Int(isArranging ? "arrangingLineCount" : "lineCount"));
  number.SetAnchoredPosition(first.x + step.x * inwards, first.y - step.y * inwards * ReplayStage::Up(player));
  number.SetPlaceScale(isArranging ? fields.Float("arrangingScale") : 1);
  if (isArranging) number.ShowAsArranging();
  return number;
}

BuffNumberView& BuffNumberViewPoolFactory::Show(const FloatingNumber& number) {
  const Fields& look = At(looks_, SeenByLocalPlayer(number.Player, number.Type));
  const bool isLoss = look.Bool("loss", false);
  std::string text = Signed(number.Value, isLoss);
  if (look.Has("title")) {
    const std::string_view gap = number.Type == BuffNumberType::AddRevenge ? " " : "";
    text = Format("{0}{1}{2}", texts_->GetTextByKey(look.String("title")), gap, text);
  }

  BuffNumberView& view = layer_->Take(number.Player);
  view.SetLook(look);
  view.SetValue(text, number.Type == BuffNumberType::ShieldBreaking ? Signed(number.ShieldValue, isLoss) : "");
  view.StartDisplay();
  return view;
}

}  // namespace zandrel
