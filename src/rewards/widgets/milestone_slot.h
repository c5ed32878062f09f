// A milestone's slot: the count that reaches it, and its award in its claim state. The login calendar's days, the
// event quests' progress and the coin event's milestones each show a row of them.
#pragma once

#include "net/protocols/common/awards.h"
#include "rewards/model/novice_login.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

struct NoviceLoginAwardData {
  int TargetCount = 0;
  NoviceLoginAwardClaimState ClaimState = NoviceLoginAwardClaimState::Locked;
  zandrel::AwardDefine AwardDefine;
  Callback<> OnClaim;
};

// A tap claims the award if it is due; at other times a chest tells what it holds. Its templates name the count "day".
class NoviceLoginAwardSlotView : public UIViewBase {
 public:
  void SetData(const NoviceLoginAwardData& data);

 private:
  Inject<CommonAwardObserver> awards_;
  Child<UITextView> day_{this, "day"};
  Child<ClaimAwardStateContentView> award_{this, "award"};
};

}  // namespace zandrel
