/*
 * Carries a package from the tap on its price to its awards, and drives the screen through
 * opening, changing package and claiming. The builder supplies what to show and the presenter
 * shows it; answers from the server come back later, when the screen may be closed or on another
 * package. isOpen_ and the target kept with each claim guard against that. A purchase or a refused
 * claim fetches the state again, while a successful claim updates it in place.
 */
#include "offers/milestones/milestone_handlers.h"

#include "app/model/purchase_records.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "offers/milestones/milestone_presenters.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void GiftPackMilestonePurchaseHandler::PurchasePackageByIAP(const PurchasePackageTarget& target) {
  // OnAnswer_ receives only the server's answer, so the target is kept here for it to pass on with
  // the awards.
  currentPurchaseTarget_ = target;
  const int goodsId = GiftPackMilestoneDefineParser::GetIAPGoodsID(target.Type, target.Index);
  cash_->StartFlow<PurchaseMilestonePackageCommand>(
      {.IAPGoodsType = IAPProductType::MilestoneGiftPack,
       .IAPGoodsID = goodsId,
       .Price = target.Price,
       .Name = texts_->GetTagTitle(target.Type, target.Index),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildMilestoneGiftPackDefine(goodsId)},
      *purchase_,
      [target](const std::string& payload) {
        return PurchaseMilestonePackagePackage{
            .PackageType = target.Type, .PackageID = target.Index, .Payload = payload};
      },
      {this, &GiftPackMilestonePurchaseHandler::OnAnswer_}, [this] { onPaymentKept_(); });
}

void GiftPackMilestonePurchaseHandler::OnAnswer_(const PurchaseMilestonePackageResultPackage& answer) {
  // A refusal ends here: the success callback isn't called, so no awards play and the screen isn't
  // refreshed.
  if (answer.Result != MilestoneResult::Succeed)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  onPurchasePackageSucceed_(currentPurchaseTarget_, answer.AppliedAwards);
}

void GiftPackMilestoneUIHandler::OpenPanel(PackageType type) {
  // Set before ShowPackage_, which reads the pack's tags and package by this type.
  currentPackageType_ = type;
  isOpen_ = true;
  presenter_->DestroyAllMilestoneRewardViews();
  presenter_->BuildMilestoneRewardViews();
  // These are registered at each opening, since ClosePanel clears the close and tag actions.
  presenter_->RegisterOnNeedClosePanelEvent([this] { ClosePanel(); });
  presenter_->RegisterOnNeedOpenPackageEvent([this](int index) { SetPackageData_(index); });
  presenter_->RegisterOnClaimMilestoneRewardEvent(
      [this](int packageIndex, int milestoneIndex) { ClaimMilestoneReward_(packageIndex, milestoneIndex); });
  ShowPackage_(builder_->GetFirstNotAllGottonPackageIndex(type));
}

void GiftPackMilestoneUIHandler::ClosePanel() {
  // An answer that arrives after this finds the flag down and doesn't bring the screen back.
  isOpen_ = false;
  presenter_->RegisterOnNeedClosePanelEvent({});
  presenter_->RegisterOnNeedOpenPackageEvent({});
  presenter_->Hide();
  presenter_->DestroyAllMilestoneRewardViews();
}

void GiftPackMilestoneUIHandler::ShowPackage_(int index) {
  presenter_->SetTagDatas(builder_->GetTagDatas(currentPackageType_));
  presenter_->Show();
  // This also sets the package index that the presenter's purchase and claim taps report.
  presenter_->SetTagActiveIndex(index);
  SetPackageData_(index);
}

// A package that the defines don't hold shows nothing new, and its tag does nothing.
void GiftPackMilestoneUIHandler::SetPackageData_(int index) {
  const std::optional<PackageData> package = builder_->GetPackageData(currentPackageType_, index);
  if (!package) return LogError(Format("No milestone package {0} of pack {1}", index, EnumName(currentPackageType_)));
  presenter_->SetPackageData(*package);
  presenter_->SetMilestoneRewardDatas(builder_->GetRewardDatas(currentPackageType_, index));
  presenter_->RegisterOnPurchasePackageClick([this](int current) { OnPurchasePackageClick_(current); });
}

// The state is looked up afresh at the tap. The button stays tappable while the package can't be
// bought, so that tap arrives here and gets the message, as does one on a package that the builder
// doesn't find.
void GiftPackMilestoneUIHandler::OnPurchasePackageClick_(int index) {
  const std::optional<PackageData> package = builder_->GetPackageData(currentPackageType_, index);
  if (!package || package->PurchaseState != MilestonePurchaseState::CanPurchase)
    return popUp_->PopUpMessageWithKey("ShopGrowthLimitInfo");
  onNeedPurchasePackage_({currentPackageType_, index, builder_->GetPacakagePrice(currentPackageType_, index)});
}

void GiftPackMilestoneUIHandler::OnPurchasePackageSucceed(const PurchasePackageTarget& target,
                                                          const std::vector<PurchasePackDefine>& awards) {
  performance_->StartFlow(awards);
  RefreshMilestoneStoreState_(target.Index);
}

// The screen shows the server's state again, if it is still open by then.
void GiftPackMilestoneUIHandler::RefreshMilestoneStoreState_(int displayIndex) {
  // isOpen_ is read when the state arrives, not when it is asked for. The dots are refreshed
  // either way, because the store shows them without this screen.
  getState_->RegisterOnEndOfExecuted([this, displayIndex] {
    onMilestoneRewardClaimed_();
    if (isOpen_) ShowPackage_(displayIndex);
  });
  getState_->ExecuteDirectly();
}

// A tap while a claim is out waits for its answer: the second would only be refused.
void GiftPackMilestoneUIHandler::ClaimMilestoneReward_(int packageIndex, int milestoneIndex) {
  if (isClaiming_) return;
  isClaiming_ = true;
  // Fixed at the tap and carried to the answer, as the pack or package on show may change in
  // between.
  const ClaimMilestoneAwardPackage target{
      .PackageType = currentPackageType_, .PackageID = packageIndex, .MilestoneIndex = milestoneIndex};
  // The error path must lower the flag as well; left up, it would make every later claim return at
  // once.
  claim_->Send(
      target, [this, target](const ClaimMilestoneAwardResultPackage& answer) { OnClaimAnswer_(target, answer); },
      [this](const std::exception&) { isClaiming_ = false; });
}

void GiftPackMilestoneUIHandler::OnClaimAnswer_(const ClaimMilestoneAwardPackage& target,
                                                const ClaimMilestoneAwardResultPackage& answer) {
  isClaiming_ = false;
  // A refusal is an ordinary answer (a reward tapped before its target is reached, or taken on another device): the
  // player is told and shown the server's state, and it is no fault of the game.
  if (answer.Result != MilestoneResult::Succeed) {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GetFailed"});
    LogWarn(Format("Claim Milestone Reward Failed, PackageType: {0}, PackageIndex: {1}, MilestoneIndex: {2}",
                   EnumName(target.PackageType), target.PackageID, target.MilestoneIndex));
    return RefreshMilestoneStoreState_(target.PackageID);
  }
  performance_->StartFlow(answer.AppliedAwards);
  // Comes before the builder is asked for the tags and the reward, so that both are built from the
  // state after the claim.
  states_->ClaimMilestoneReward(target.PackageType, target.PackageID, target.MilestoneIndex);
  // The tags belong to the whole pack, the reward views to the package on show. If milestone 2 of
  // package 0 is claimed and the player has moved to package 1 by the answer, the tags are set
  // again, but view 2 now shows package 1's reward and is left alone.
  if (isOpen_ && target.PackageType == currentPackageType_) {
    presenter_->SetTagDatas(builder_->GetTagDatas(currentPackageType_));
    if (const std::optional<RewardData> reward =
            builder_->GetRewardData(target.PackageType, target.PackageID, target.MilestoneIndex);
        reward && target.PackageID == presenter_->GetCurrentPackageIndex())
      presenter_->OnMilestoneRewardClaimed(target.MilestoneIndex, *reward);
  }
  // Outside the check above, so that the dots are refreshed even when the screen has closed.
  onMilestoneRewardClaimed_();
}

}  // namespace zandrel
