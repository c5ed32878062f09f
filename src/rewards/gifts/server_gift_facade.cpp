/*
 * Keeps the lobby's gift button in step with the stored gift box, lists its gifts and claims them.
 * The button and the list both read model_, so fresh data must be stored there before either is
 * redrawn. A successful claim starts the reward flow and fetches the box again; any other result
 * rebuilds the list from what is stored.
 */
#include "rewards/gifts/server_gift_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "net/polling.h"
#include "net/protocols/common/call_result.h"
#include "rewards/gifts/server_gift_views.h"

namespace zandrel {
namespace {

constexpr float kButtonCheckSeconds = 3;

}  // namespace

ServerGiftFacade::ServerGiftFacade() = default;

void ServerGiftFacade::SetUp() {
  pollers_->SetStep(PollingSendType::GiftBox, *poll_);
  button_->RegisterOnClick({this, &ServerGiftFacade::OpenPanel});
  button_->SetNotification(true);
  button_->Hide();
}

// Re-arms itself every 3 seconds without cancelling a pending call, so it should be started only
// once.
void ServerGiftFacade::InitializeSystem() {
  button_->SetVisible(model_->IsGiftExist());
  eventInvoker_.Invoke(this, &ServerGiftFacade::InitializeSystem, kButtonCheckSeconds);
}

void ServerGiftFacade::OpenPanel() {
  std::vector<ServerGiftContentData> gifts;
  for (const GiftInfo& gift : model_->GetInfo()) {
    const std::string age = timeTexts_->ParseDefaultTime(clock_->GetPassSecondWithServerTime(gift.InsertTime));
    // Each entry holds its own copy of the code, since its callback runs after the loop's gift is
    // gone.
    gifts.push_back({gift.Title, age + " " + texts_->GetTextByKey("Before"), gift.Content,
                     [this, authCode = gift.AuthCode] { Claim_(authCode); }});
  }
  panel_->Load([this, gifts] {
    panel_->View().SetContent(gifts);
    panel_->View().Show();
  });
}

void ServerGiftFacade::ShowAsRead() {
  button_->SetVisible(model_->IsGiftExist());
  // A closed list stays closed; only an open one is rebuilt.
  if (panel_->IsViewActive()) OpenPanel();
}

void ServerGiftFacade::Claim_(const std::string& authCode) {
  claim_->Send({.AuthCode = authCode}, [this](const ClaimGiftResultPackage& answer) {
    answer.Result == CallResult::kSuccess ? OnClaimed_(answer.AppliedAwards) : OpenPanel();
  });
}

// The box is asked for on a lane that blocks no touches and may fail, so the rewards don't wait for it. The request
// has a callback of its own, which no poll can take over.
void ServerGiftFacade::OnClaimed_(const std::vector<PurchasePackDefine>& rewards) {
  rewards_->StartFlow(rewards);
  getGifts_->Send({}, [this](const GetGiftBoxInfoResultPackage& box) {
    // Stored first, because OpenPanel lists the gifts from the model.
    model_->SetPackage(box);
    if (panel_->IsViewActive()) OpenPanel();
  });
}

}  // namespace zandrel
