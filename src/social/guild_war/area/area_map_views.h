// The guild war's area map and its stronghold buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/model/war_screen_infos.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One stronghold of a map, and the roads that lead to it.
class EnterStrongholdButtonView : public UIViewBase {
 public:
  // The key that ties this button to its entry in the map's data; -1 if the template gives none.
  int GetStrongholdID() const { return strongholdID_; }
  void SetContent(const EnterStrongholdButtonViewInfo& info);
  // Holds a single action: a later call replaces the earlier one.
  void RegisterOnClick(Callback<int> action) { onClick_ = std::move(action); }
  // Called when the stamp starts, which is later than the SetContent that asked for it.
  void RegisterOnPlayOccupiedStrongholdAnim(Callback<> action) { onPlayClearAnim_ = std::move(action); }
  // Without these ticks a delayed stamp would never start.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void SetUpHook_() override;
  void PlayClearAnim_();

  // SetContent turns on the one of these three that fits the state and turns off the others.
  Child<Object> lock_{this, "lock"};
  Child<Object> unlock_{this, "unlock"};
  Child<Object> clear_{this, "clear"};
  // Follows whether a member is fighting here, whatever the state.
  Child<Object> fighting_{this, "fighting"};
  // Each of the three has its own button, but a tap on any of them runs the same action.
  Child<UIButtonView> lockButton_{this, "lock_button"};
  Child<UIButtonView> unlockButton_{this, "unlock_button"};
  Child<UIButtonView> clearButton_{this, "clear_button"};
  std::vector<Handle<Box>> roads_;  // The first stronghold has none.
  Children<Object> needCloseInRestObj_{this, "in_war"};
  // Used only when the template has no road; otherwise the first road's own colour replaces it.
  Color roadLockColor_{0.4717f, 0.4717f, 0.4717f, 1};
  Color roadUnLockColor_{1, 1, 1, 1};
  int strongholdID_ = -1;
  // Holds at most one waiting stamp, as SetContent cancels before it queues.
  EventInvoker eventInvoker_;
  Callback<int> onClick_;
  Callback<> onPlayClearAnim_;
};

// One area's map, as its template lays it out.
class GuildWarAreaView : public UIViewBase {
 public:
  // The presenter opens the view whose ID equals the area asked for; -1 means the template names
  // no area.
  int GetAreaID() const { return areaID_; }
  AreaDifficultyLevel GetDifficultyLevel() const { return difficultyLevel_; }
  void SetContent(const GuildWarAreaViewInfo& info);
  // Changes the time alone, so the countdown can tick without refilling the map.
  void UpdateRemainTime(const std::string& text) { remainTime_->SetText(text); }
  // A tap on the battle count opens the rule; the presenter uses this to close it at the next
  // touch.
  void SetRewardRuleActive(bool active) { rewardRule_->SetActive(active); }
  // SetContent writes only the infinite stronghold's label. Whether it shows, is lit or has a dot
  // is set through this and the next two methods.
  void SetInfiniteStrongHoldActive(bool active) { infinite_->SetActive(active); }
  void SetInfiniteStrongHoldHighlight(bool on);
  void SetInfiniteStrongHoldRedDotActive(bool active) { infiniteDot_->SetActive(active); }
  // Passes the time on to the stronghold buttons, whose stamps depend on it.
  void OnUpdate(float deltaTime);

  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnInfoButtonClick(Callback<int> action);
  void RegisterOnRankingButtonClick(Callback<int> action);
  void RegisterOnRewardButtonClick(Callback<int> action);
  void RegisterOnGoToCurrentSeasonButtonClick(Callback<> action) { toCurrent_->RegisterOnClick(std::move(action)); }
  void RegisterOnGoToLastSeasonButtonClick(Callback<> action) { toLast_->RegisterOnClick(std::move(action)); }
  // The stronghold buttons look this action up at the tap, so it may be registered before or after
  // SetContent.
  void RegisterOnEnterStrongholdButtonClick(Callback<const EnterStrongholdData&> action) {
    onEnterStronghold_ = std::move(action);
  }
  // Carries no data; the caller binds what it needs, as the presenter does with the info it has
  // shown.
  void RegisterOnInfiniteStrongHoldButtonClick(Callback<> action) { onInfinite_ = std::move(action); }
  void RegisterOnPlayOccupiedStrongholdAnim(Callback<> action) { onPlayClearAnim_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UITextView> areaName_{this, "area_name"};
  Children<UITextView> difficulties_{this, "difficulty"};
  Child<UITextView> toLastText_{this, "to_last/label"};
  Child<UITextView> toCurrentText_{this, "to_current/label"};
  Child<UITextView> groupName_{this, "group_name/text"};
  Child<UITextView> battleCount_{this, "battle_count/text"};
  Child<UITextView> rewardRuleText_{this, "reward_rule/text"};
  Child<Image> bossHead_{this, "boss/head"};
  Child<Image> badge_{this, "badge"};
  Child<Box> progressBar_{this, "progress/bar/fill"};
  Child<UITextView> progressText_{this, "progress/text"};
  Child<UITextView> remainTimeTitle_{this, "remain/title"};
  Child<UITextView> remainTime_{this, "remain/time"};
  Child<Object> remainObj_{this, "remain"};
  // Hidden once the last stronghold of the template is cleared.
  Child<Object> bossObj_{this, "boss"};
  Child<Object> rewardObj_{this, "reward"};
  Child<Object> rankingObj_{this, "ranking"};
  // Offered only at rest, and only if there was a last season.
  Child<Object> toLastObj_{this, "to_last"};
  Child<Object> toCurrentObj_{this, "to_current"};
  Child<Object> progressObj_{this, "progress"};
  // Starts hidden with each SetContent.
  Child<Object> rewardRule_{this, "reward_rule"};
  // The same object as battleCountButton_, so hiding it when the reward can be claimed also takes
  // away the tap that opens the rule.
  Child<Object> battleCountObj_{this, "battle_count"};
  Child<Object> groupNameObj_{this, "group_name"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> info_{this, "info"};
  Child<UIButtonView> ranking_{this, "ranking"};
  Child<UIButtonView> reward_{this, "reward"};
  Child<UIButtonView> toLast_{this, "to_last"};
  Child<UIButtonView> toCurrent_{this, "to_current"};
  Child<UIButtonView> battleCountButton_{this, "battle_count"};
  Child<UIButtonView> infiniteButton_{this, "infinite"};
  Child<UITextView> infiniteText_{this, "infinite/label"};
  // The same object as infiniteButton_: switching it off removes the button too.
  Child<Object> infinite_{this, "infinite"};
  Child<Object> infiniteOn_{this, "infinite/on"};
  Child<Object> infiniteOff_{this, "infinite/off"};
  Child<Object> infiniteDot_{this, "infinite/dot"};
  // Their number must equal that of the strongholds in the data, and their IDs must be distinct,
  // since each is looked up by ID.
  Children<EnterStrongholdButtonView> strongholdButtons_{this, "stronghold"};
  int areaID_ = -1;
  AreaDifficultyLevel difficultyLevel_ = AreaDifficultyLevel::Normal;
  // Receives the data stored with the tapped button at the last SetContent.
  Callback<const EnterStrongholdData&> onEnterStronghold_;
  Callback<> onInfinite_;
  // Shared by all stronghold buttons of the map, so it runs once for each stamp.
  Callback<> onPlayClearAnim_;
};

}  // namespace zandrel
