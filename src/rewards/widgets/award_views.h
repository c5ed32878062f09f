// The two widgets that show any award: a tile, and a slot around a tile that follows the award's claim state.
#pragma once

#include <string_view>

#include "engine/widgets/image.h"
#include "rewards/model/award_content.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// 108×144; its name hangs below that, if it is given one. It takes no taps until it is given an action.
class AwardTileView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "rewards/award_tile";

  void SetContent(const AwardContentData& content);
  void SetName(std::string_view name) { name_->SetText(name); }
  void RegisterOnClick(Callback<> action);
  // The emoticon's moving template takes the icon's place until the next content.
  void PlayEmoticon(std::string_view templateKey);

 private:
  void SetUpHook_() override { RegisterOnClick({}); }

  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<Image> portrait_{this, "portrait"};
  Child<Image> frame_{this, "frame"};
  Child<UITextView> amount_{this, "amount"};
  Child<UITextView> name_{this, "name"};
};

enum class ClaimAwardState { Locked, Unlocked, EnableClaim, Claimed };

struct ClaimAwardStateContentData {
  ClaimAwardState State = ClaimAwardState::Locked;
  Handle<Object> AwardView;
};

// Its template has a "state" and a "slot" for each ClaimAwardState, in that order.
class ClaimAwardStateContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "rewards/claim_state";

  // Takes the award's object over, and destroys the one before.
  void SetState(const ClaimAwardStateContentData& data);
  // Only moves the award; the state that shows stays.
  void SwitchStateWithKeepingAward(ClaimAwardState state);

 private:
  void SetUpHook_() override;
  void Clear_();

  Children<Object> stateGroup_{this, "state"};
  Children<Object> awardSlots_{this, "slot"};
  Handle<RectGUIViewBase> award_;
};

}  // namespace zandrel
