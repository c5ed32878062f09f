// The confirmation before a challenge's first join, with its awards.
#pragma once

#include "modes/challenges/challenge_contents.h"
#include "modes/challenges/dialogs/detail_views.h"
#include "modes/challenges/model/challenges.h"

namespace zandrel {

class ChallengeBuilder;
class CommonAwardObserver;

// Buttons are wired once in SetUpHook_ and read the id and callbacks at the click, so the view can
// be filled again for another challenge.
class ConfirmChallengeView : public UIViewBase {
 public:
  // Both helpers are used during the call only and aren't stored.
  void SetContent(const RewardContent& content, const ChallengeBuilder& builder, const CommonAwardObserver& awards);
  void RegisterOnJoinChallengeButtonClick(Callback<int> action) { onJoin_ = std::move(action); }
  void RegisterOnInfoButtonClick(Callback<int> action) { onInfo_ = std::move(action); }
  void RegisterOnCloseButtonClick(Callback<> action) { onClose_ = std::move(action); }
  // Removes the slots of the rows; the big award's tile belongs to the layout and stays.
  void DestoryAllInstantObj() { rewards_.Clear(); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UITextView> description_{this, "description"};
  Child<UITextView> bigRewardTitle_{this, "bigReward/title"};
  Child<AwardTileView> bigReward_{this, "bigReward/tile"};
  // Parent of the big award's title and tile, switched off as a whole when the challenge has no
  // awards.
  Child<Object> bigRewardArea_{this, "bigReward"};
  Child<UITextView> freeTitle_{this, "join/label"};
  Child<UIButtonView> join_{this, "join"};
  Child<UIButtonView> info_{this, "info"};
  Child<UIButtonView> close_{this, "close"};
  ChallengeRewardRows rewards_{this};
  // Replaced by SetContent and left as it is on closing.
  int challengeId_ = ChallengeLocalModel::kNoChallenge;
  Callback<int> onJoin_, onInfo_;
  Callback<> onClose_;
};

}  // namespace zandrel
