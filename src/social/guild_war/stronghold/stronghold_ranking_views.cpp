/*
 * Fills the tabs and the two ranking pages. The contributions' page gets its rows through a view
 * list, while the damage page has a fixed set of row widgets. There SetData comes before Show,
 * which loads the portrait for the avatar id that SetData stored.
 */
#include "social/guild_war/stronghold/stronghold_ranking_views.h"

#include "social/guild_war/stronghold/stronghold_views.h"

namespace zandrel {

REGISTER_VIEW(StrongholdRankingSwitchPageView)
REGISTER_VIEW(StrongholdContribPageView)
REGISTER_VIEW(StrongholdDamageTopPageView)

void StrongholdRankingSwitchPageView::SetLocalization(const std::string& title, const std::string& contrib,
                                                      const std::string& damage) {
  title_->SetText(title);
  // With fewer than two tabs neither gets a text.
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
  // All rows go off first, so those beyond the new data do not keep old battles.
  for (const auto& row : rows_) row->GetObject().SetActive(false);
  // The smaller count wins: with five rows and three entries, three are shown.
  const int shown = std::min(static_cast<int>(rows_.size()), static_cast<int>(data.Contents.size()));
  for (int index = 0; index < shown; ++index) {
    StrongholdRankRowView& row = rows_[index];
    row.SetDamage(data.Contents[index]);
    row.RegisterOnClick([this](const std::string& tag) { onOpen_(tag); });
    row.GetObject().SetActive(true);
  }
}

void StrongholdDamageTopPageView::Show() {
  // The page becomes visible only in this callback, once the portrait has come.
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
