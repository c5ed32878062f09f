/*
 * Drives the login calendar from a button press or lobby entry through to a paid claim. Each slot
 * built for the panel carries its own claim press; a claim goes to the server, its awards are
 * played, and when that flow ends the day states are requested again. That read ends in
 * ShowAsRead, which redraws the button and the panel from the model. Nothing here marks a day
 * claimed by itself.
 */
#include "rewards/novice_login/novice_login_award_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "net/protocols/rewards/novice_login.h"
#include "rewards/novice_login/novice_login_views.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

NoviceLoginAwardFacade::NoviceLoginAwardFacade() = default;

void NoviceLoginAwardFacade::SetUp() {
  button_->RegisterOnClick([this] { OpenPanel(); });
  RefreshEnterButtonStatus();
}

void NoviceLoginAwardFacade::OpenPanel(Callback<> onClosed) {
  panel_->Load([this, onClosed] {
    panel_->View().RegisterOnClickExitButton([this, onClosed] {
      panel_->View().Hide();
      onClosed();
    });
    // Filled before it is shown, and again at each opening, so the calendar never appears with the
    // days of an earlier one.
    FillPanel_();
    panel_->View().Show();
  });
}

void NoviceLoginAwardFacade::OpenFromFirstTimeEnterLobby(Callback<> onClosed) {
  model_->CheckHasCanClaimButNotClaimYetAward() ? OpenPanel(onClosed) : onClosed();
}

void NoviceLoginAwardFacade::RefreshOnStartTheDay() {
  if (model_->HasNoviceLoginAward()) RequestState_();
}

void NoviceLoginAwardFacade::RefreshEnterButtonStatus() {
  button_->SetVisible(!model_->CheckHasClaimAllAward());
  button_->SetNotification(model_->CheckHasCanClaimButNotClaimYetAward());
}

void NoviceLoginAwardFacade::ShowAsRead() {
  RefreshEnterButtonStatus();
  // A panel not yet instantiated is skipped: OpenPanel fills it from the model once it has loaded.
  if (panel_->IsViewInstantiated()) FillPanel_();
}

void NoviceLoginAwardFacade::FillPanel_() {
  using enum NoviceLoginAwardType;
  panel_->View().SetConsecutiveDisplayData(model_->GetTrack(Consecutive).Days, BuildTrack_(Consecutive));
  panel_->View().SetCumulativeDisplayData(BuildTrack_(Cumulative));
}

std::vector<NoviceLoginAwardData> NoviceLoginAwardFacade::BuildTrack_(NoviceLoginAwardType type) {
  std::vector<NoviceLoginAwardData> slots;
  for (const LoginAwardDefine& define : model_->GetTrack(type).Defines) {
    // Copied, since the press that captures it runs long after this loop's variables are gone.
    const int day = define.DayID;
    slots.push_back(
        {day, model_->GetClaimState(day, type), define.AwardDefine, [this, day, type] { Claim_(day, type); }});
  }
  return slots;
}

void NoviceLoginAwardFacade::Claim_(int day, NoviceLoginAwardType type) {
  if (model_->CheckHasUnClaimAwardBefore(day, type))
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PleaseClaimByOrder"});
  claim_->Send({.DayID = day, .Type = static_cast<int>(type)},
               [this](const ClaimNoviceLoginAwardStateResultPackage& answer) {
                 // An accepted answer without awards is treated like a refusal: no flow starts, so
                 // the days aren't read again either.
                 if (answer.Result == ClaimNoviceLoginAwardResult::kRefused || answer.AppliedAwards.empty())
                   return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "NoviceAwardClaimError"});
                 // Registered before the flow starts, so that even a flow that ends at once leads
                 // to the new read.
                 rewards_->RegisterOnFlowEndOnce({this, &NoviceLoginAwardFacade::RequestState_});
                 rewards_->StartFlow(answer.AppliedAwards);
               });
}

void NoviceLoginAwardFacade::RequestState_() {
  getState_->RegisterOnEndOfExecuted({this, &NoviceLoginAwardFacade::ShowAsRead});
  getState_->Execute();
}

}  // namespace zandrel
