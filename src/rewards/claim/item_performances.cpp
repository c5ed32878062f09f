/*
 * Shows a single reward on a panel that a tap closes. Open_ in the base fills in the icon and the
 * conversion note, lets the kind's Describe_ add the rest, then shows the view and plays the
 * sound. The tap leads through OnNeedEndPlay_ to Close_ and on to the caller's callback. Hero
 * skins add a portrait that is loaded on demand and a voice line.
 */
#include "rewards/claim/item_performances.h"

#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {
namespace {

using enum CommonAwardType;

SoundClip SoundOfCurrency(CommonAwardType type) { return CurrencySound(type, SoundClip::GetCoin); }

}  // namespace

REGISTER_VIEW(ClaimItemPerformanceView)

void ClaimItemPerformanceView::SetData(const ClaimItemPerformanceViewData& data) {
  name_->SetText(data.Name);
  // With a portrait to come the icon is emptied, so that neither it nor the last reward's icon
  // shows during loading.
  icon_->SetSprite(data.AvatarID == 0 ? data.Icon : Sprite());
  amount_->SetText(data.Amount);
  coins_->SetActive(data.RainsCoins);
  owned_->SetActive(!data.ChangeToCoin.empty());
  changeToCoin_->SetText(data.ChangeToCoin);
  if (data.AvatarID == 0) return;
  portraits_->LoadSprite(this, data.AvatarID, [this](const Sprite& portrait) {
    // The sprite may arrive after the panel was hidden. Set then, it would undo the clearing in
    // Hide().
    if (IsActive()) portrait_->SetSprite(portrait);
  });
}

void ClaimItemPerformanceView::Hide() {
  UIViewBase::Hide();
  // SetData leaves the portrait alone when AvatarID is 0, so a portrait kept here would show up
  // beside the next reward's icon.
  portrait_->SetSprite(Sprite());
  portraits_->ReleaseAllSprites(this);
}

void ClaimItemPerformanceView::OnDestroy_() {
  // Covers a view that is destroyed while still open, without passing through Hide().
  portraits_->ReleaseAllSprites(this);
  UIViewBase::OnDestroy_();
}

void ClaimItemPerformanceHandlerBase::Open_(const PurchasePackDefine& reward) {
  const AwardDefine award = RewardDataConverter::ConvertToAwardDefine(reward);
  ClaimItemPerformanceViewData data{.Icon = awards_->GetAwardIcon(award)};
  if (award.ExchangeCredit > 0) data.ChangeToCoin = texts_->GetTextByKey("ConvertToCoin", award.ExchangeCredit);
  // Runs after the icon and the note are set, so a kind could also replace them.
  Describe_(award, data);

  ClaimItemPerformanceView& view = view_->View();
  view.RegisterOnCloseButtonClick([this] { OnNeedEndPlay_(); });
  // Shown before it is filled, because the portrait's callback drops the sprite while the view is
  // inactive, even one that arrives at once.
  view.Show();
  view.SetData(data);
  sounds_->Play(data.Sound);
}

void ClaimItemPerformanceHandlerBase::Close_() {
  // Tested first, so that closing with nothing open does not ask the lazy factory for a view.
  if (view_->IsViewActive()) view_->View().Hide();
}

void ClaimCurrencyPerformanceHandler::Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const {
  // Paid diamonds take the name and sound of ordinary ones, while the amount below is still looked
  // up with the award as it came.
  const CommonAwardType type = award.Type() == PaidDiamond ? Diamond : award.Type();
  data.Name = texts_->GetTextByKey(ToText(type));
  data.Amount = awards_->GetAwardContentData(award).AwardMessage;
  data.RainsCoins = type == Credit;
  data.Sound = SoundOfCurrency(type);
}

void ClaimEmoticonPerformanceHandler::Describe_(const AwardDefine&, ClaimItemPerformanceViewData& data) const {
  data.Name = texts_->GetTextByKey("StoreEmoticonTitle");
  data.Sound = SoundClip::ShowEmoticon;
}

void ClaimBattleSkinPerformanceHandler::Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const {
  data.Name = texts_->GetTextByKey(award.Type() == PokerSkin ? "StorePokerSkinTitle" : "SkillBgSkin");
  data.Sound = SoundClip::PokerShow;
}

void ClaimChestAcceleratorPerformanceHandler::Describe_(const AwardDefine& award,
                                                        ClaimItemPerformanceViewData& data) const {
  data.Name = texts_->GetTextByKey("ArenaRankChestBooster");
  data.Amount = awards_->GetAwardContentData(award).AwardMessage;
  data.Sound = SoundClip::GiveCard;
}

void ClaimHeroSkinPerformanceHandler::Describe_(const AwardDefine& award, ClaimItemPerformanceViewData& data) const {
  data.Name = texts_->GetTextByKey("HeroSkinName",
                                   heroes_->GetHeroName(HeroSkinIDConverter::ConvertToHeroID(award.AwardItemID)));
  // The award's item ID is the skin's own ID. The hero's ID, needed for the name and the voice, is
  // converted from it.
  data.AvatarID = award.AwardItemID;
}

void ClaimHeroSkinPerformanceHandler::Open_(const PurchasePackDefine& reward) {
  ClaimItemPerformanceHandlerBase::Open_(reward);
  const int avatarId = RewardDataConverter::ConvertToAwardDefine(reward).AwardItemID;
  // Describe_ leaves Sound at None for this kind, so the voice is what the player hears.
  sounds_->PlayHeroVoice(HeroSkinIDConverter::ConvertToHeroID(avatarId), HeroVoiceType::JoinTeam);
}

void ClaimHeroSkinPerformanceHandler::Close_() {
  // Stops the voice line, which could otherwise run on after the panel has closed.
  sounds_->Stop();
  ClaimItemPerformanceHandlerBase::Close_();
}

}  // namespace zandrel
