#include "offers/milestones/milestone_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_default_data.h"
#include "app/model/purchase_records.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(GiftPackMilestoneRewardView)
REGISTER_VIEW(GiftPackMilestoneTagsView)
REGISTER_VIEW(GiftPackMilestoneView)
REGISTER_VIEW(ShopGiftPackMilestoneContentView)
REGISTER_VIEW(ShopGiftPackMilestoneView)

// Views.

void GiftPackMilestoneRewardView::SetStateData(const RewardStateData& data) {
  for (StateView* view : {&lockState_, &canGetState_, &gottonState_}) view->State->SetActive(false);
  currentState_ = &lockState_;
  if (data.IsPackagePurchased) {
    switch (data.State) {
      case RewardState::TargetNotReached:
        currentState_ = &lockState_;
        break;
      case RewardState::TargetReached:
        currentState_ = &canGetState_;
        break;
      case RewardState::Gotton:
        currentState_ = &gottonState_;
        break;
      default:
        throw std::out_of_range(Format("No such reward state: {0}", static_cast<int>(data.State)));
    }
  }
  currentState_->State->SetActive(true);
  description_->SetText(data.Description);
}

void GiftPackMilestoneRewardView::SetContentView(Object& content, bool isLockedChest) {
  lockStateBlock_->SetActive(!isLockedChest);
  for (StateView* view : {&lockState_, &canGetState_, &gottonState_}) view->Slot->DestroyChildren();
  content.SetParent(&*currentState_->Slot);
  content.Rect().SetAnchoredPosition({0, 0});
}

void GiftPackMilestoneTagsView::SetTags(const std::vector<PackageTagData>& datas) {
  for (int index = 0; index < std::min(Count(datas), tags_->TabCount()); ++index) {
    tags_->Tab(index).SetText(datas[index].Title);
    tags_->Tab(index).SetRedDot(datas[index].IsHint);
  }
}

void GiftPackMilestoneTagsView::Show(int index) {
  UIViewBase::Show();
  tags_->Select(index);
}

void GiftPackMilestoneView::SetUpHook_() { Hide(); }

void GiftPackMilestoneView::SetPackage(const PackageData& data) {
  title_->SetText(data.Title);
  subTitle_->SetText(data.SubTitle);
  if (data.PackageType == PackageType::PlayerLevel || data.PackageType == PackageType::Arena) {
    playerLevelBanner_->SetActive(data.PackageType == PackageType::PlayerLevel);
    arenaBanner_->SetActive(data.PackageType == PackageType::Arena);
  }
  immediatelyRewardInfo_->SetText(data.ImmediatelyGetRewardInfo);
  totalRewardDescription_->SetText(data.TotalRewardDescription);
  immediatelyRewardView_->SetStateData(data.ImmediatelyReward.StateData);
  activated_->SetText(data.Acticated);
  price_->SetData(data.PriceData);
  lockState_->SetActive(false);
  canPurchaseState_->SetActive(false);
  activeState_->SetActive(false);
  purchase_->EnableButton();
  purchase_->Show();
  switch (data.PurchaseState) {
    case MilestonePurchaseState::CannotPurchase:
      lockState_->SetActive(true);
      canPurchaseState_->SetActive(true);
      break;
    case MilestonePurchaseState::CanPurchase:
      canPurchaseState_->SetActive(true);
      break;
    case MilestonePurchaseState::Purchased:
      activeState_->SetActive(true);
      purchase_->DisableButton();
      purchase_->Hide();
      break;
    default:
      throw std::out_of_range(Format("No such purchase state: {0}", static_cast<int>(data.PurchaseState)));
  }
  SetRewardLayout_(data.RewardCount);
}

void GiftPackMilestoneView::SetRewardLayout_(int rewardCount) {
  if (rewardCount > Count(rewardViews_)) LogError(Format("rewardCount > 5: {0}", rewardCount));
  for (int index = 0; index < Count(rewardViews_); ++index) {
    if (rewardViews_[index]) rewardViews_[index]->GetObject().SetActive(index < rewardCount);
  }
}

std::vector<Handle<GiftPackMilestoneRewardView>> GiftPackMilestoneView::BuildMilestoneRewardViews(int count) {
  rewardViews_.clear();
  for (int index = 0; index < count; ++index)
    rewardViews_.emplace_back(
        &BuildView<GiftPackMilestoneRewardView>(GiftPackMilestoneRewardView::kTemplate, *rewards_));
  return rewardViews_;
}

// The screen.

bool GiftPackMilestonePresenter::IsLockedChest(const RewardData& data) {
  const CommonAwardType type = data.Content.Type();
  const bool isChest = type == CommonAwardType::Chest || type == CommonAwardType::AutoChest;
  return isChest && (data.StateData.State == RewardState::TargetNotReached || !data.StateData.IsPackagePurchased);
}

Object& GiftPackMilestonePresenter::BuildContent_(const AwardDefine& award, Callback<> onClick) const {
  return awards_->GetInteractiveAwardObject(award, std::move(onClick));
}

void GiftPackMilestonePresenter::BuildMilestoneRewardViews() {
  rewardViews_ = view_->BuildMilestoneRewardViews(kMaxRewardNumber);
}

void GiftPackMilestonePresenter::DestroyAllMilestoneRewardViews() {
  view_->DestroyAllMilestoneRewardViews();
  rewardViews_.clear();
}

void GiftPackMilestonePresenter::SetTagActiveIndex(int index) {
  tags_->Show(index);
  currentPackageIndex_ = index;
}

void GiftPackMilestonePresenter::SetPackageData(const PackageData& data) {
  view_->SetPackage(data);
  view_->ImmediatelyRewardView().SetContentView(BuildContent_(data.ImmediatelyReward.Content, {}),
                                                IsLockedChest(data.ImmediatelyReward));
}

void GiftPackMilestonePresenter::SetMilestoneRewardDatas(const std::vector<RewardData>& datas) {
  for (int index = 0; index < std::min(Count(datas), Count(rewardViews_)); ++index) {
    const RewardData& data = datas[index];
    GiftPackMilestoneRewardView& view = *rewardViews_[index];
    view.SetStateData(data.StateData);
    const bool isLockedChest = IsLockedChest(data);
    Callback<> onClick;
    if (!isLockedChest) onClick = [this, index] { onClaimMilestoneReward_(currentPackageIndex_, index); };
    view.SetContentView(BuildContent_(data.Content, onClick), isLockedChest);
  }
}

void GiftPackMilestonePresenter::OnMilestoneRewardClaimed(int milestoneIndex, const RewardData& data) {
  if (!HasIndex(rewardViews_, milestoneIndex)) return;
  GiftPackMilestoneRewardView& view = *rewardViews_[milestoneIndex];
  view.SetStateData(data.StateData);
  view.SetContentView(BuildContent_(data.Content, {}), false);
}

void GiftPackMilestonePresenter::RegisterOnNeedOpenPackageEvent(Callback<int> action) {
  tags_->RegisterOnTagClick([this, action](int index) {
    action(index);
    currentPackageIndex_ = index;
  });
}

void GiftPackMilestonePresenter::RegisterOnPurchasePackageClick(Callback<int> action) {
  view_->RegisterOnPurchaseButtonClick([this, action] { action(currentPackageIndex_); });
}

void GiftPackMilestonePurchaseHandler::PurchasePackageByIAP(const PurchasePackageTarget& target) {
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
      {this, &GiftPackMilestonePurchaseHandler::OnAnswer_});
}

void GiftPackMilestonePurchaseHandler::OnAnswer_(const PurchaseMilestonePackageResultPackage& answer) {
  if (answer.Result != MilestoneResult::Succeed)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  onPurchasePackageSucceed_(currentPurchaseTarget_, answer.AppliedAwards);
}

void GiftPackMilestoneUIHandler::OpenPanel(PackageType type) {
  currentPackageType_ = type;
  isOpen_ = true;
  presenter_->DestroyAllMilestoneRewardViews();
  presenter_->BuildMilestoneRewardViews();
  presenter_->RegisterOnNeedClosePanelEvent([this] { ClosePanel(); });
  presenter_->RegisterOnNeedOpenPackageEvent([this](int index) { SetPackageData_(index); });
  presenter_->RegisterOnClaimMilestoneRewardEvent(
      [this](int packageIndex, int milestoneIndex) { ClaimMilestoneReward_(packageIndex, milestoneIndex); });
  ShowPackage_(builder_->GetFirstNotAllGottonPackageIndex(type));
}

void GiftPackMilestoneUIHandler::ClosePanel() {
  isOpen_ = false;
  presenter_->RegisterOnNeedClosePanelEvent({});
  presenter_->RegisterOnNeedOpenPackageEvent({});
  presenter_->Hide();
  presenter_->DestroyAllMilestoneRewardViews();
}

void GiftPackMilestoneUIHandler::ShowPackage_(int index) {
  presenter_->SetTagDatas(builder_->GetTagDatas(currentPackageType_));
  presenter_->Show();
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
  const ClaimMilestoneAwardPackage target{
      .PackageType = currentPackageType_, .PackageID = packageIndex, .MilestoneIndex = milestoneIndex};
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
  states_->ClaimMilestoneReward(target.PackageType, target.PackageID, target.MilestoneIndex);
  if (isOpen_ && target.PackageType == currentPackageType_) {
    presenter_->SetTagDatas(builder_->GetTagDatas(currentPackageType_));
    if (const std::optional<RewardData> reward =
            builder_->GetRewardData(target.PackageType, target.PackageID, target.MilestoneIndex);
        reward && target.PackageID == presenter_->GetCurrentPackageIndex())
      presenter_->OnMilestoneRewardClaimed(target.MilestoneIndex, *reward);
  }
  onMilestoneRewardClaimed_();
}

void GiftPackMilestoneFacade::SetUp() {
  ui_->ClosePanel();
  ui_->RegisterOnNeedPurchasePackage(
      [this](const PurchasePackageTarget& target) { purchase_->PurchasePackageByIAP(target); });
  ui_->RegisterOnMilestoneRewardClaimed([this] { onNeedRefreshBagHint_(); });
  purchase_->RegisterOnPurchasePackageSucceed(
      [this](const PurchasePackageTarget& target, const std::vector<PurchasePackDefine>& awards) {
        ui_->OnPurchasePackageSucceed(target, awards);
      });
}

void GiftPackMilestoneFacade::GetMilestoneStoreStateIfNeed() {
  getState_->RegisterOnEndOfExecuted([this] { onNeedRefreshBagHint_(); });
  getState_->Execute();
}

// The store's section.

void ShopGiftPackMilestoneContentView::SetContent(const ShopGiftPackData& data) {
  worth_->SetText(data.Worth);
  title_->SetText(data.Title);
  description_->SetText(data.Description);
  if (data.Type == PackageType::PlayerLevel || data.Type == PackageType::Arena) {
    playerLevelBackground_->SetActive(data.Type == PackageType::PlayerLevel);
    arenaBackground_->SetActive(data.Type == PackageType::Arena);
  }
  price_->SetData(data.PriceData);
  activated_->SetText(data.Acticated);
  hint_->SetActive(data.HasReward && !data.IsResumePurchase);
  canPurchaseState_->SetActive(!data.IsAllPackagePurchased && !data.IsResumePurchase);
  activatedState_->SetActive(data.IsAllPackagePurchased && !data.IsResumePurchase);
  worthBadge_->SetActive(!data.IsResumePurchase);
}

ShopGiftPackMilestoneContentView& ShopGiftPackMilestoneView::AddCard() {
  return BuildView<ShopGiftPackMilestoneContentView>(ShopGiftPackMilestoneContentView::kTemplate, *cards_);
}

void ShopGiftPackMilestoneFacade::SetUp() { view_->SetTitle(texts_->GetText("ShopGrowthTitle")); }

void ShopGiftPackMilestoneFacade::OpenStore() {
  if (builder_->IsAllGiftPacksAllRewardsGotton()) return CloseStore();
  view_->RegisterOnClickInfoButton(dialogs_->InfoAction(StoreContentType::GiftPackMilestone));
  view_->DestroyAllContentViews();
  for (const ShopGiftPackData& data : builder_->GetShopGiftPackDatas()) {
    ShopGiftPackMilestoneContentView& card = view_->AddCard();
    card.SetContent(data);
    card.RegisterOnOpenGiftPack([this, type = data.Type] { onOpenGiftPack_(type); });
  }
  view_->Show();
}

void ShopGiftPackMilestoneFacade::CloseStore() {
  view_->RegisterOnClickInfoButton({});
  view_->DestroyAllContentViews();
  view_->Hide();
}

Object* ShopGiftPackMilestoneFacade::BuildRecordCard(const RecordPurchaseData& record) const {
  if (record.PurchaseDefine.StoreType != ServerStoreType::MilestoneGiftPack) return nullptr;
  std::optional<ShopGiftPackData> data = builder_->BuildShopGiftPackData(
      static_cast<PackageType>(record.PurchaseDefine.GoodsType), record.PurchaseDefine.GoodsID);
  if (!data) return nullptr;
  data->IsResumePurchase = true;
  Object& holder = Instantiate("offers/milestone_record");
  BuildView<ShopGiftPackMilestoneContentView>(ShopGiftPackMilestoneContentView::kTemplate, *holder.Find("card"))
      .SetContent(*data);
  return &holder;
}

void GiftPackMilestoneModule(Kernel& kernel) {
  kernel.BindEach<GiftPackMilestonePresenter, GiftPackMilestoneUIHandler, GiftPackMilestonePurchaseHandler,
                  GiftPackMilestoneFacade, ShopGiftPackMilestoneFacade>();
  BindToTemplate<GiftPackMilestoneView>(kernel, "offers/milestones");
  // The tag bar shares the screen's root, and is set up when first asked for.
  kernel.BindSceneObject<GiftPackMilestoneTagsView>([]() -> GiftPackMilestoneTagsView& {
    return detail::SetUpPartOf<GiftPackMilestoneTagsView>(Inject<GiftPackMilestoneView>()->GetObject());
  });
  BindToTemplate<ShopGiftPackMilestoneView>(kernel, "offers/milestone_section");
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<RecordGetMilestoneStoreStateTxtModel>().WriteDefaultData(); });
}

}  // namespace zandrel
