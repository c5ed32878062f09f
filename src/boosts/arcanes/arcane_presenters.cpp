/*
 * Draws the arcane list, the detail and the level-up result from the request or arguments that
 * each is opened with. Each loads its view on demand and draws inside the load callback, so
 * closing or testing a panel first checks that its view was made. The list and the detail keep
 * their request for later redraws and clicks. The detail also keeps shown_, which starts at the
 * arcane's real level and moves on when the next level is previewed.
 */
#include "boosts/arcanes/arcane_presenters.h"

#include "app/model/account_info.h"
#include "app/store_observer.h"
#include "boosts/arcanes/arcane_views.h"
#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// A panel that was never opened has no view yet, so View() is not touched until there is one.
template <class View>
void HideIfMade(IAssetKeyViewFactory<View>& factory) {
  if (factory.IsViewInstantiated()) factory.View().Hide();
}

}  // namespace

void ArcanePresenter::OpenPanel(ArcaneListRequest request) {
  // Stored before loading, because the callback and Draw_ read it from the member. Should the list
  // be opened twice before the view is ready, both callbacks draw the later request.
  request_ = std::move(request);
  view_->Load([this] {
    view_->View().CloseButton->RegisterOnClick(request_.OnClose);
    view_->View().Show();
    view_->View().Scroll->SetOffset({});
    Draw_();
  });
}

void ArcanePresenter::ClosePanel() { HideIfMade(*view_); }

bool ArcanePresenter::IsOpen() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }

// Draws the stored request again: red dots are looked up afresh, but the states and the arcane in
// use stay those of the last OpenPanel.
void ArcanePresenter::RefreshTip() {
  if (view_->IsViewInstantiated() && view_->IsViewActive()) Draw_();
}

// Rebuilds the list from nothing. The used slot starts hidden and returns only if an owned arcane
// matches the one in use.
void ArcanePresenter::Draw_() {
  ArcaneMainView& view = view_->View();
  view.UsedSlot->Hide();
  view.UsedEffect->SetText("");
  view.Owned.Clear();
  view.NotOwned.Clear();
  for (const ArcaneState& state : request_.States) {
    const ArcaneInfo arcane = arcanes_->GetArcaneInfo(state);
    // Both tests are needed: an arcane that is in use but not owned goes among the ones not owned.
    if (arcane.Owned && arcane.ArcaneID == request_.InUse) {
      view.UsedSlot->Show();
      view.UsedEffect->SetText(arcanes_->GetBattleDescription(arcane.ArcaneID, arcane.Level));
      FillSlot_(*view.UsedSlot, arcane);
    } else {
      FillSlot_((arcane.Owned ? view.Owned : view.NotOwned).Add(), arcane);
    }
  }
  view.NotOwnedTitle->SetActive(!view.NotOwned.empty());
  DrawHeader_(view);
}

void ArcanePresenter::DrawHeader_(ArcaneMainView& view) const {
  const bool isMainBag = request_.OpenMode == ArcaneOpenMode::MainBag;
  // None has to be caught here, before a definition is looked up for it.
  view.UsedName->SetText(request_.InUse == ArcaneIDType::None ? texts_->GetTextByKey("ArcaneNotInstalled")
                                                              : arcanes_->GetArcaneDefine(request_.InUse).Name);
  view.TeamNumber->SetDeck(isMainBag, arcanes_->GetCurrentDisplayDeckID());
  view.OwnedTitle->SetTextByKey(isMainBag ? "ArcaneMySkillDepot" : "ChallengeCanUseArcane");
  view.OwnedAmount->SetText(
      isMainBag
          ? texts_->GetTextByKey("AlreadyOwned", arcanes_->GetOwnedArcaneAmountDescription())
          : texts_->GetTextByKey("ChallengeArcaneQuantity", arcanes_->GetChallengeOwnedArcaneAmountDescription()));
}

// Experience and red dots concern the player's own collection, so they are left out for other
// bags.
void ArcanePresenter::FillSlot_(ArcaneSlotView& slot, const ArcaneInfo& arcane) const {
  const bool isMainBag = request_.OpenMode == ArcaneOpenMode::MainBag;
  slot.SetArcane(arcane, {.ShowsExp = isMainBag,
                          .IsBoosted = arcanes_->CheckIsBoostArcane(request_.OpenMode, arcane.ArcaneID, arcane.Level),
                          .HasRedDot = isMainBag && tips_->IsNeedToTip(arcane.ArcaneID)});
  // The ID is copied because the arcane is a local of the drawing loop, while request_ is read at
  // the time of the click.
  slot.RegisterOnClickButtonEvent([this, arcaneId = arcane.ArcaneID] { request_.OnSelect(arcaneId); });
}

// Whether the upgrade can be paid for is settled when the button is filled, not when it is
// pressed, so a change in experience or credits needs another Fill. A press that cannot be paid
// for shows the reason instead of calling onUpgrade.
void ArcaneUpgradeButtonPresenter::Fill(ArcaneUpgradeButtonView& button, const ArcaneInfo& arcane,
                                        const Callback<ArcaneIDType>& onUpgrade) const {
  const char* lackKey = nullptr;
  // Experience is checked first, so when both fall short only that is reported. An exact amount is
  // enough: 100 of 100 passes.
  if (arcane.CurrentExp < arcane.CostExp) {
    lackKey = "ArcaneExpNotEnough";
  } else if (account_->CurrentCredits < arcane.CostCoin) {
    lackKey = "CreditNotEnough";
  }
  button.SetCost(store_->GetGoodsPriceContent(CurrencyType::Credit, static_cast<float>(arcane.CostCoin)), !lackKey);
  button.RegisterOnClick([this, lackKey, onUpgrade, arcaneId = arcane.ArcaneID] {
    lackKey ? dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = lackKey}) : onUpgrade(arcaneId);
  });
}

void ArcaneDetailPresenter::OpenPanel(ArcaneDetailRequest request) {
  request_ = std::move(request);
  // Resets any preview left from an earlier opening to the real level.
  shown_ = arcanes_->GetArcaneInfo(request_.State);
  if (request_.OpenMode == ArcaneOpenMode::MainBag) tips_->RemoveBasicArcaneInfo(shown_);
  view_->Load([this] {
    ArcaneDetailView& view = view_->View();
    view.CloseButton->RegisterOnClick([this] {
      ClosePanel();
      onDetailClosed_();
    });
    view.PreviewButton->RegisterOnClick({this, &ArcaneDetailPresenter::PreviewNextLevel_});
    view.UseButton->RegisterOnClick([this] { request_.OnUse(shown_.ArcaneID); });
    view.RemoveButton->RegisterOnClick(request_.OnRemove);
    view.Show();
    // Runs once for each opening, while shown_ still has the real level. Draw_ is the part
    // repeated for previews.
    DrawOptions_(view);
    Draw_();
  });
}

void ArcaneDetailPresenter::ClosePanel() { HideIfMade(*view_); }

bool ArcaneDetailPresenter::IsOpen() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }

void ArcaneDetailPresenter::Draw_() {
  ArcaneDetailView& view = view_->View();
  const ArcaneOpenMode mode = request_.OpenMode;
  view.Topic->SetText(shown_.Name);
  view.EffectDescription->SetText(arcanes_->GetDetailDescription(shown_.ArcaneID, shown_.Level, mode));
  view.NeedPowerValue->SetText(arcanes_->GetDetailCostPowerDescription(shown_.ArcaneID, shown_.Level, mode));
  view.Slot->SetArcane(shown_, {.ShowsExp = mode == ArcaneOpenMode::MainBag,
                                .IsBoosted = arcanes_->CheckIsBoostArcane(mode, shown_.ArcaneID, shown_.Level)});
  view.PreviewLevel->SetText(shown_.Level >= shown_.MaxLevel ? "Lv Max" : Format("Lv {0} ▲", shown_.Level));
  // Compared with the level the panel was opened for, so the mark goes out when the preview
  // returns to it.
  view.PreviewingMark->SetActive(shown_.Level != arcanes_->GetArcaneInfo(request_.State).Level);
}

// The options are those of the arcane's real level, whatever is previewed.
void ArcaneDetailPresenter::DrawOptions_(ArcaneDetailView& view) const {
  const ArcaneOpenMode mode = request_.OpenMode;
  const bool canRise = shown_.Level < shown_.MaxLevel;
  const bool offersUpgrade = mode == ArcaneOpenMode::MainBag && shown_.Owned && canRise;
  // Being allowed to remove is not enough: the facade sets CanUseRemove for any other bag, and
  // this limits the button to these two.
  const bool isCoolingBag = mode == ArcaneOpenMode::GuildBag || mode == ArcaneOpenMode::ContestBattleBag;
  view.PreviewButton->SetVisible(canRise);
  view.UseButton->SetVisible(mode != ArcaneOpenMode::Identity && !request_.IsUsing && shown_.Owned);
  view.RemoveButton->SetVisible(request_.CanUseRemove && request_.IsUsing && isCoolingBag);
  view.Award->SetActive(offersUpgrade);
  view.AwardValue->SetText(shown_.AwardExpMsg);
  view.UpgradeButton->SetVisible(offersUpgrade);
  upgradeButton_->Fill(*view.UpgradeButton, shown_, request_.OnUpgrade);
}

// Each press moves one level up, and after the highest it goes back to the real one. With a real
// level of 3 and a maximum of 5, the presses show 4, 5 and then 3.
void ArcaneDetailPresenter::PreviewNextLevel_() {
  const int level = shown_.Level < shown_.MaxLevel ? shown_.Level + 1 : arcanes_->GetArcaneInfo(request_.State).Level;
  const ArcaneInfo preview = arcanes_->GetArcaneInfo(ArcaneParser::GetTargetArcaneState(shown_.ArcaneID, level));
  // Only the level and the experience display are taken from the preview. CurrentExp and the rest
  // stay the player's own, so 30 held against a previewed cost of 120 reads "30/120".
  shown_.Level = preview.Level;
  shown_.LevelMsg = preview.LevelMsg;
  shown_.ExpAmount = Fraction(shown_.CurrentExp, preview.CostExp);
  shown_.ExpMsg = Format("{0}/{1}", shown_.CurrentExp, preview.CostExp);
  Draw_();
}

void ArcaneLevelUpPresenter::OpenPanel(ArcaneIDType arcaneId, Callback<ArcaneIDType> onUpgrade, Callback<> onClose) {
  view_->Load([this, arcaneId, onUpgrade, onClose] {
    // Expects the arcanes to have been read again after the level-up, as the level found here is
    // taken as the new one. At level 4 the panel shows 3 as the former level and 4 as the current.
    const ArcaneInfo arcane = arcanes_->GetCurrentArcaneInfo(arcaneId);
    sounds_->Play(SoundClip::LevelUp);
    tips_->RemoveBasicArcaneInfo(arcane);

    // Hidden first, so that a second level-up in a row plays the entrance again.
    ArcaneLevelUpView& view = view_->View();
    view.Hide();
    view.Show();
    view.CloseButton->RegisterOnClick(onClose);
    view.Slot->SetArcane(arcane, {.ShowsExp = true});
    view.FormerLevel->SetText(ToText(arcane.Level - 1));
    view.CurrentLevel->SetText(ToText(arcane.Level));
    // Both descriptions are asked for by the former level, 3 in that example, not by the one just
    // reached.
    view.EffectDescription->SetText(arcanes_->GetLevelUpDescription(arcaneId, arcane.Level - 1));
    view.NeedPowerValue->SetText(arcanes_->GetLevelUpCostPowerDescription(arcaneId, arcane.Level - 1));
    // At the highest level the button is hidden, though it is still filled below.
    view.UpgradeButton->SetVisible(arcane.Level < arcane.MaxLevel);
    upgradeButton_->Fill(*view.UpgradeButton, arcane, onUpgrade);
  });
}

void ArcaneLevelUpPresenter::ClosePanel() { HideIfMade(*view_); }

}  // namespace zandrel
