// A stronghold's member rankings: their two tabs, the contributions' page and the best battles' page.
#pragma once

#include <string>
#include <vector>

#include "heroes/widgets/hero_portraits.h"
#include "social/guild_war/stronghold/stronghold_rank_rows.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Holds the views of the ranking panel: a tab strip with title and exit, and one page for each
// ranking. All three start hidden, and the handler fills a page before showing it. A click on a
// row reaches the owner through the page's onOpen_, with the player's tag.
class StrongholdBannerView;

struct StrongholdDamageTopPageData {
  std::string BannerView;  // a template
  int LeaderAvatarID = 0;
  // May hold more entries than the page has rows; SetData then shows those at the front.
  std::vector<RankContent> Contents;
};

// The two tabs of a stronghold's member rankings, and their two pages.
class StrongholdRankingSwitchPageView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title, const std::string& contrib, const std::string& damage);
  // Tab 0 is contributions and tab 1 highest damage, as SetLocalization labels them.
  void Select(int tab) { tabs_->Select(tab); }
  void RegisterOnClickTag(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "header/title"};
  Child<UIButtonView> exit_{this, "header/close"};
  Child<TabStripView> tabs_{this, "tabs"};
};

class StrongholdContribPageView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void SetContents(const std::vector<StrongholdContribPageContent>& contents);
  void ClearAllSlot() { rows_.Clear(); }
  // Rows reach onOpen_ through the page, so this may be called before or after they are filled.
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) { onOpen_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  ViewList<StrongholdRankRowView> rows_{this, "rows", "social/guild_war/stronghold_rank_row"};
  Callback<const std::string&> onOpen_;
};

class StrongholdDamageTopPageView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void SetData(const StrongholdDamageTopPageData& data);
  // Overridden to wait for the leader's portrait, so the page may still be hidden when this
  // returns.
  void Show() override;
  void ReleaseAllAssets();
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) { onOpen_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<UITextView> title_{this, "title"};
  Child<Object> bannerSlot_{this, "banner_slot"};
  // Rows that exist in the layout; their number is the upper limit of battles shown.
  Children<StrongholdRankRowView> rows_{this, "damage_row"};
  // Empty before the first SetData and after ReleaseAllAssets, so it is tested before use.
  Handle<StrongholdBannerView> banner_;
  int leaderAvatarID_ = 0;
  Callback<const std::string&> onOpen_;
};

}  // namespace zandrel
