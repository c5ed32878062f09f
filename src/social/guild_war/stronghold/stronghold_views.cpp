#include "social/guild_war/stronghold/stronghold_views.h"

#include "boosts/model/rune_tables.h"
#include "boosts/widgets/boost_views.h"
#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "heroes/widgets/hero_portraits.h"
#include "rewards/widgets/award_views.h"

namespace zandrel {

REGISTER_VIEW(StrongholdBannerView)
REGISTER_VIEW(GuildWarStrongholdView)
REGISTER_VIEW(GuildWarSelectTeamView)
REGISTER_VIEW(GuildWarStrongholdRewardView)
REGISTER_VIEW(GuildWarCombatantCardView)
REGISTER_VIEW(GuildWarCombatantsView)
REGISTER_VIEW(MonsterArmyInfoSlotView)
REGISTER_VIEW(GuildWarMonsterArmyInfoView)
REGISTER_VIEW(StrongholdRuneListEntryView)
REGISTER_VIEW(StrongholdRuneListView)
REGISTER_VIEW(StrongholdRankRowView)
REGISTER_VIEW(StrongholdRankingSwitchPageView)
REGISTER_VIEW(StrongholdContribPageView)
REGISTER_VIEW(StrongholdDamageTopPageView)

namespace {

// Puts a banner of the area into an empty slot.
Handle<StrongholdBannerView> PlaceBanner(Object& slot, const std::string& templateKey) {
  slot.DestroyChildren();
  Object& banner = Instantiate(templateKey, &slot);
  StrongholdBannerView* view = banner.GetInChildren<StrongholdBannerView>();
  if (!view) view = &banner.Add<StrongholdBannerView>();
  view->SetUp();
  return *view;
}

}  // namespace

// The stronghold.

void GuildWarStrongholdView::SetLanguage(const StrongholdViewLanguage& language) {
  monstersText_->SetText(language.EnemyInfoText);
  awardsText_->SetText(language.AwardsText);
  progressTitle_->SetText(language.ProgressRateTitle);
  for (const auto& title : remainTimeTitles_) title->SetText(language.RemainTimeTitle);
  rankingText_->SetText(language.RankingBoardText);
  clearText_->SetText(language.StrongholdClearText);
  runeText_->SetText(language.RuneText);
}

void GuildWarStrongholdView::SetContent(const StrongholdViewInfo& info) {
  name_->SetText(info.Name);
  progressValue_->SetText(info.ProgressRateValueText);
  UpdateRemainTime(info.RemainTimeText);
  maxDamage_->SetText(info.MaxOneBattleDamageText);
  combatantCount_->SetText(info.CombatantAmountText);
  progressBar_->SetFillAmount(info.ProgressRateValue);
  const bool isClear = info.StrongholdStateType == StrongholdStateType::Clear;
  unfinishedBar_->SetActive(!isClear);
  clearTitle_->SetActive(isClear);
  fighting_->SetActive(info.HasSomeOneBattling);
  runeObj_->SetActive(info.HasStrongholdRune);
  banner_ = PlaceBanner(*bannerSlot_, info.BannerView);
  leaderAvatarID_ = info.LeaderAvatarID;
  needPlayFinishedTitle_ = !info.IsCurrentSeasonBattleComplete && isClear && info.OpenFromBattleEnd;
}

void GuildWarStrongholdView::UpdateRemainTime(const std::string& text) {
  for (const auto& time : remainTimes_) time->SetText(text);
}

// Shows once the leader's portrait has come.
void GuildWarStrongholdView::Show() {
  const int request = ++portraitRequest_;
  portraits_->LoadSprite(this, leaderAvatarID_, [this, request](const Sprite& sprite) {
    if (request != portraitRequest_) return;
    UIViewBase::Show();
    if (banner_) banner_->SetLeader(sprite);
    if (!clearTitle_->IsActive()) return;
    Animator& animator = clearTitle_->GetOrAdd<Animator>();
    if (needPlayFinishedTitle_) {
      animator.Play("stamp");
      onPlayClearAnim_();
    } else {
      animator.Stop();
    }
  });
}

void GuildWarStrongholdView::ReleaseAllAssets() {
  ++portraitRequest_;
  bannerSlot_->DestroyChildren();
  banner_ = {};
  portraits_->ReleaseAllSprites(this);
}

// The teams.

void GuildWarSelectTeamView::SetUpHook_() {
  for (int index = 0; index < static_cast<int>(slots_.size()); ++index) {
    slots_[index].SetTeamNumber(index + 1);
    slots_[index].RegisterOnClickSlotButton([this, index] { onClickSlotEvent_(index); });
  }
}

void GuildWarSelectTeamView::SetLocalizationTexts(const SelectTeamViewLanguage& texts) {
  editText_->SetText(texts.EditorTeamText);
  clearText_->SetText(texts.ClearText);
  lockedText_->SetText(texts.LockedBattleText);
  startText_->SetText(texts.StartBattleText);
  notAllowedText_->SetText(texts.NotAllowedText);
  closedText_->SetText(texts.IsRest);
}

void GuildWarSelectTeamView::Select(int team) {
  if (team >= 0 && team < static_cast<int>(slots_.size())) slots_[team].Select();
}

void GuildWarSelectTeamView::UnSelectAllSlot() {
  for (const auto& slot : slots_) slot->UnSelect();
}

void GuildWarSelectTeamView::SetStartBattleButtonState(StartBattleButtonState state) {
  startObj_->SetActive(state == StartBattleButtonState::StartBattle);
  clearObj_->SetActive(state == StartBattleButtonState::Clear);
  lockedObj_->SetActive(state == StartBattleButtonState::Locked);
  notAllowedObj_->SetActive(state == StartBattleButtonState::NotAllowed);
  closedObj_->SetActive(state == StartBattleButtonState::Closed);
}

void GuildWarSelectTeamView::SetState(int team, TeamSlotState state, bool masteryUnfinished) {
  if (team < static_cast<int>(slots_.size())) slots_[team].SetState(state, masteryUnfinished);
}

void GuildWarSelectTeamView::SetCoolingTime(int team, const std::string& time) {
  if (team < static_cast<int>(slots_.size())) slots_[team].SetCoolingTime(time);
}

void GuildWarSelectTeamView::SetTeamLeaderAvatar(const GuildWarSelectTeamAvatarData& data, int team) {
  if (team < static_cast<int>(slots_.size())) slots_[team].SetTeamLeaderAvatar(data);
}

// The reward.

void GuildWarStrongholdRewardView::SetStrongStateType(StrongholdStateType state) {
  unPass_->GetObject().SetActive(state != StrongholdStateType::Clear);
  passed_->GetObject().SetActive(state == StrongholdStateType::Clear);
}

void GuildWarStrongholdRewardView::SetTxtDefine(const std::string& title, const std::string& unPassMsg,
                                                const std::string& passedMsg) {
  title_->SetText(title);
  unPass_->SetText(unPassMsg);
  passed_->SetText(passedMsg);
}

// The combatants.

void GuildWarCombatantCardView::SetUpHook_() {
  watch_->RegisterOnClick([this] { onWatch_(playerTag_); });
}

void GuildWarCombatantCardView::SetData(const GuildWarCombatantCardData& data) {
  playerTag_ = data.PlayerTag;
  name_->SetLiteralText(data.Name);
  avatar_->SetSprite(data.Avatar);
  watchText_->SetText(data.SpectateBattleText);
}

void GuildWarCombatantsView::SetContent(const std::vector<GuildWarCombatantCardData>& cards) {
  cards_.Show(cards, [this](GuildWarCombatantCardView& card, const GuildWarCombatantCardData& data) {
    card.SetData(data);
    card.RegisterOnWatch([this](const std::string& tag) { onWatch_(tag); });
  });
}

void GuildWarCombatantsView::SetLocalization(const std::string& title, const std::string& noOneBatting) {
  title_->SetText(title);
  noOneText_->SetText(noOneBatting);
}

void GuildWarCombatantsView::RegisterOnClickExit(Callback<> action) {
  for (const auto& exit : exits_) exit->RegisterOnClick(action);
}

// The monster army.

void MonsterArmyInfoSlotView::SetInfo(const MonsterArmyViewInfo& info, Callback<> onClick) {
  info_->RegisterOnClick(std::move(onClick));
  head_->SetSprite(info.HeadIcon);
  frame_->SetSprite(info.AvatarFrame);
  skill_->SetSprite(info.SkillIcon);
  multiSkill_->SetActive(info.IsMultiSkill);
  level_->SetText(info.LvText);
}

void GuildWarMonsterArmyInfoView::SetContent(const GuildWarMonsterArmyInfoViewInfo& info, Callback<> onArcane,
                                             Callback<const MonsterArmyViewInfo&> onHero) {
  arcane_->SetSprite(info.ArcaneIcon);
  arcaneLevel_->SetText(info.ArcaneLvText);
  arcaneButton_->RegisterOnClick(std::move(onArcane));
  heroes_.Show(info.MonsterArmyViewInfos, [onHero](MonsterArmyInfoSlotView& slot, const MonsterArmyViewInfo& hero) {
    slot.SetInfo(hero, [onHero, hero] { onHero(hero); });
  });
  rules_.Show(info.Rules, [](GuildWarRuleSlotView& row, const std::string& rule) { row.SetRule(rule); });
}

// The runes.

void StrongholdRuneListEntryView::SetTitle(const std::string& title) {
  subTitle_->SetActive(true);
  rune_->GetObject().SetActive(false);
  subTitleText_->SetText(title);
}

void StrongholdRuneListEntryView::SetRune(const RunesPropertyData& rune) {
  subTitle_->SetActive(false);
  rune_->GetObject().SetActive(true);
  rune_->SetData(rune);
}

void StrongholdRuneListView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void StrongholdRuneListView::Build(const StrongholdRuneListData& data) {
  entries_.Clear();
  const auto side = [this](const std::string& title, const std::vector<RunesPropertyData>& runes) {
    if (runes.empty()) return;
    entries_.Add().SetTitle(title);
    for (const RunesPropertyData& rune : runes) entries_.Add().SetRune(rune);
  };
  side(data.OppoRuneTitle, data.OppoRunes);
  side(data.SelfRuneTitle, data.SelfRunes);
}

// The member rankings.

void StrongholdRankRowView::SetUpHook_() {
  button_->RegisterOnClick([this] { onClick_(playerTag_); });
}

void StrongholdRankRowView::SetContrib(const StrongholdContribPageContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  name_->SetLiteralText(content.Name);
  score_->SetText(std::to_string(content.Score));
  battleTimes_->GetObject().SetActive(true);
  battleTimes_->SetText(content.BattleTimes);
  rating_->GetObject().SetActive(false);
  playerTag_ = content.PlayerTag;
}

void StrongholdRankRowView::SetDamage(const RankContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  name_->SetLiteralText(content.Name);
  score_->SetText(std::to_string(content.Score));
  battleTimes_->GetObject().SetActive(false);
  rating_->GetObject().SetActive(true);
  rating_->SetSprite(content.Rating);
  playerTag_ = content.PlayerTag;
}

void StrongholdRankingSwitchPageView::SetLocalization(const std::string& title, const std::string& contrib,
                                                      const std::string& damage) {
  title_->SetText(title);
  if (tabs_->TabCount() >= 2) {
    tabs_->Tab(0).SetText(contrib);
    tabs_->Tab(1).SetText(damage);
  }
}

void StrongholdContribPageView::SetContents(const std::vector<StrongholdContribPageContent>& contents) {
  rows_.Show(contents, [this](StrongholdRankRowView& row, const StrongholdContribPageContent& content) {
    row.SetContrib(content);
    row.RegisterOnClick([this](const std::string& tag) { onOpen_(tag); });
  });
}

void StrongholdDamageTopPageView::SetData(const StrongholdDamageTopPageData& data) {
  banner_ = PlaceBanner(*bannerSlot_, data.BannerView);
  leaderAvatarID_ = data.LeaderAvatarID;
  for (const auto& row : rows_) row->GetObject().SetActive(false);
  const int shown = std::min(static_cast<int>(rows_.size()), static_cast<int>(data.Contents.size()));
  for (int index = 0; index < shown; ++index) {
    StrongholdRankRowView& row = rows_[index];
    row.SetDamage(data.Contents[index]);
    row.RegisterOnClick([this](const std::string& tag) { onOpen_(tag); });
    row.GetObject().SetActive(true);
  }
}

void StrongholdDamageTopPageView::Show() {
  portraits_->LoadSprite(this, leaderAvatarID_, [this](const Sprite& sprite) {
    if (banner_) banner_->SetLeader(sprite);
    UIViewBase::Show();
  });
}

void StrongholdDamageTopPageView::ReleaseAllAssets() {
  bannerSlot_->DestroyChildren();
  banner_ = {};
  portraits_->ReleaseAllSprites(this);
}

}  // namespace zandrel
