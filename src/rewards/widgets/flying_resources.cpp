/*
 * Plays flights of icons that scatter from the middle, then land one after another on a target,
 * with an optional counter that climbs while they land. Each request builds its own flight view,
 * so flights share only the table of settings. A flight's time splits into the wait for the first
 * arrival, the adding time and the closing of the bar, and the getters report points on that same
 * timeline for callers to match.
 */
#include "rewards/widgets/flying_resources.h"

#include <algorithm>
#include <cmath>

#include "app/model/currencies.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/widgets/image.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"
#include "framework/time/event_invoker.h"
#include "ui/tweens/number_tweens.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr float kScatterShare = 0.4f;  // of the time to the first arrival
constexpr float kScatterSpacing = 40;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kFlightArc = 70;

// Seeds in a sunflower's head lie evenly, however many there are.
Vec2 ScatteredPlace(int index) {
  // The square root keeps the density even as the spiral grows, and the half keeps the first item
  // off the centre: index 0 lies about 28 units out, index 1 about 49.
  const auto n = static_cast<float>(index);
  return Vec2{std::cos(n * kGoldenAngle), std::sin(n * kGoldenAngle)} * (kScatterSpacing * std::sqrt(n + 0.5f));
}

// One flight, which destroys itself at its end.
class PerformFlyingAnimView : public UIViewBase {
 public:
  void Play(const FlyingResourceData& data, const FlyingResourceSetting& setting, const Sprite& icon) {
    target_->Rect().SetAnchoredPosition(setting.Target);
    const int flying = std::min(data.FlyItemAmount, Count(items_));
    for (int index = 0; index < flying; ++index) {
      items_[index].SetSprite(icon);
      // Spreads the starts over the adding time: with 2 seconds and 4 items the waits are 0, 0.5,
      // 1 and 1.5. With no items the loop doesn't run, so nothing is divided by zero.
      const float wait = setting.AddingDuration() * static_cast<float>(index) / static_cast<float>(flying);
      Launch_(items_[index].GetObject(), ScatteredPlace(index), wait, setting);
    }
    barIcon_->SetSprite(icon);
    if (data.NeedAppearSlotAnim) StartCounter_(data, setting);
    GetObject().Destroy(setting.Duration);
    // The counter and its delayed calls advance in OnUpdate_, so they need updates switched on.
    SetUpdating_(true);
  }

 private:
  void OnUpdate_(float deltaTime) override {
    eventInvoker_.OnUpdate(deltaTime);
    counter_.OnUpdate(deltaTime);
  }

  void Launch_(Object& item, Vec2 place, float wait, const FlyingResourceSetting& setting) {
    // Scatter and flight together last until the first arrival: for 1 second, 0.4 and 0.6. An
    // item's wait comes between the two, so the item with no wait lands exactly on time.
    const float scatterSeconds = setting.FirstItemArriveTargetDuration * kScatterShare;
    const TweenOptions flight{.Seconds = setting.FirstItemArriveTargetDuration - scatterSeconds,
                              .Ease = Ease::EaseInQuad,
                              .Delay = wait,
                              .Arc = place.x < 0 ? kFlightArc : -kFlightArc,
                              .OnEnd = [this, &item] { Land_(item); }};
    item.SetActive(true);
    // The flight and target are captured by value, because the caller's setting is a local that is
    // gone when the scatter ends.
    Tween::Move(item, place, {.Seconds = scatterSeconds, .OnEnd = [&item, flight, to = setting.Target] {
                                Tween::Move(item, to, flight);
                              }});
  }

  void Land_(Object& item) {
    item.SetActive(false);
    flash_->Play("flash");
    barIcon_->GetObject().GetOrAdd<Animator>().Play("punch");
  }

  void StartCounter_(const FlyingResourceData& data, const FlyingResourceSetting& setting) {
    bar_->GetObject().SetActive(true);
    limit_->SetText(Format("/{0}", data.LimitNumber));
    // A limit of zero or less means there is none to show.
    limit_->SetVisible(data.LimitNumber > 0);
    ShowNumber_(data.StartNumber);
    // Closing times longer than what is left after the first arrival make the adding time
    // negative, hence the floor at zero.
    counter_.SetStartNumber(data.StartNumber, std::max(setting.AddingDuration(), 0.f));
    counter_.RegisterOnNumberAddition({this, &PerformFlyingAnimView::ShowNumber_});
    // Writes the target itself at the end, so the final text doesn't hang on the counter's last
    // step. Data is copied since this runs after Play has returned.
    counter_.RegisterOnceOnEndEvent([this, data] { ShowNumber_(data.TargetNumber); });
    // Counting waits for the first item to land, so the number doesn't rise before anything
    // reaches it.
    eventInvoker_.Invoke([this, data] { counter_.StartPlayNumber(data.TargetNumber); },
                         setting.FirstItemArriveTargetDuration);
    // The fade starts early enough to fill the closing time before the view is destroyed.
    eventInvoker_.Invoke([this] { bar_->Play("fade-out"); }, setting.Duration - setting.CloseBarDuration);
  }

  void ShowNumber_(int number) {
    number_->SetText(ToText(number));
    sounds_->Play(SoundClip::CoinDiamondUp);
  }

  Children<Image> items_{this, "item"};
  Child<Object> target_{this, "target"};
  Child<Animator> flash_{this, "flash"};
  Child<Animator> bar_{this, "counter"};
  Child<Image> barIcon_{this, "icon"};
  Child<UITextView> number_{this, "number"};
  Child<UITextView> limit_{this, "limit"};
  Inject<GameSoundPlayer> sounds_;
  SlowlyChangingNumberTool counter_;
  EventInvoker eventInvoker_;
};

}  // namespace

REGISTER_VIEW(PerformFlyingResourceView)

PerformFlyingResourceTable::PerformFlyingResourceTable() {
  const Fields asset = DataAsset("lobby/flying_resources");
  belowHeaderShift_ = asset.Pair("belowHeader");
  for (const Fields& row : asset.List("settings")) {
    // A row without its own time takes the one given for the whole asset.
    const auto seconds = [&](const char* name) { return row.Float(name, asset.Float(name)); };
    // Emplace keeps the first row if a type appears twice.
    settings_.emplace(ParseEnum<FlyingResourceType>(row.String("type")),
                      FlyingResourceSetting{row.String("icon"), row.Pair("target"), seconds("duration"),
                                            seconds("firstArrival"), seconds("closeBar")});
  }
}

FlyingResourceSetting PerformFlyingResourceTable::GetSetting(FlyingResourceType type) const {
  const auto found = settings_.find(type);
  return found == settings_.end() ? FlyingResourceSetting{} : found->second;
}

void PerformFlyingResourceView::PlayFlyingResource(const FlyingResourceData& data) {
  FlyingResourceSetting setting = table_->GetSetting(data.ResourceType);
  // The setting is a copy, so the shift applies to this flight alone.
  if (data.BelowHeader) setting.Target = setting.Target + table_->BelowHeaderShift();
  const Sprite icon = data.ResourceType == FlyingResourceType::EventCoin
                          ? Inject<PlayerCurrencySettingTable>()->GetCurrencyIcon(CommonAwardType::EventCoin)
                          : Sprite(setting.Icon);
  BuildView<PerformFlyingAnimView>("lobby/flight", GetObject()).Play(data, setting, icon);
}

float PerformFlyingResourceView::GetArriveTargetPassingTime(FlyingResourceType type) const {
  return table_->GetSetting(type).FirstItemArriveTargetDuration;
}

float PerformFlyingResourceView::GetAddingPerformDuration(FlyingResourceType type) const {
  return table_->GetSetting(type).AddingDuration();
}

float PerformFlyingResourceView::GetResourceFlyEndPassingTime(FlyingResourceType type) const {
  const FlyingResourceSetting setting = table_->GetSetting(type);
  // Equals the first arrival plus the adding time: 3 seconds with a closing of 0.5 gives 2.5.
  return setting.Duration - setting.CloseBarDuration;
}

}  // namespace zandrel
