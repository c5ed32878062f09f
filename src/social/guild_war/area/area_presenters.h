// The guild war's area map, the cues of its phases, the season's result, the area's rules, what its ranking pays and
// the tips on the monsters' life.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/area/area_views.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_steps.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

// Names are enough for this header; the source file includes what it needs to use them.
enum class CoolingDeckType;
class GameSoundPlayer;
class GuildWarRankingGuildPageContentBuilder;

// The five empty tags tell apart injections of the same view type, so that each of the area
// presenter's members is bound to its own map.
struct AreaView_0_Tag {};

struct AreaView_1_Tag {};

struct AreaView_2_Tag {};

struct AreaView_3_Tag {};

struct AreaView_4_Tag {};

// Shows one area's map at a time and watches for the end of the current phase. OnUpdate has to be
// called regularly while it is open.
class GuildWarAreaPresenter {
 public:
  // False when no view shows the area.
  bool OpenPanel(int areaId, bool isOpenFromCurrentSeason);
  void ClosePanel();
  void OnUpdate(float deltaTime);
  std::vector<GuildWarAreaView*> AreaViews() const;
  // Register this before OpenPanel, which can call it before returning when the end time has
  // already passed.
  void RegisterOnTimeIsExpired(Callback<> action) { onTimeIsExpired_ = std::move(action); }
  // Called from OpenPanel just before it returns false.
  void RegisterOnCannotFindAreaView(Callback<> action) { onCannotFindAreaView_ = std::move(action); }
  void RegisterOnInfiniteStrongHoldButtonClick(Callback<const InfiniteStrongHoldClickData&> action);

 private:
  void UpdateRemainTime_();
  void OnInfiniteButton_(const GuildWarAreaViewInfo& info);

  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarAreaView, AreaView_0_Tag> area0_;
  Inject<GuildWarAreaView, AreaView_1_Tag> area1_;
  Inject<GuildWarAreaView, AreaView_2_Tag> area2_;
  Inject<GuildWarAreaView, AreaView_3_Tag> area3_;
  Inject<GuildWarAreaView, AreaView_4_Tag> area4_;
  Inject<TouchScreenAssistant> touches_;
  Inject<InfiniteStrongHoldRedDotTxtModel> redDots_;
  // Holds the countdown's next tick; it advances in OnUpdate while canCheckExpired_ is true.
  EventInvoker eventInvoker_;
  // Points into one of the five injected views and doesn't own it. Null before the first opening
  // and after ClosePanel.
  GuildWarAreaView* currentAreaView_ = nullptr;
  // True from a successful OpenPanel until ClosePanel.
  bool canFindAreaView_ = false;
  // True while the expiry is still to be reported; it turns false at the expiry, earlier than
  // canFindAreaView_.
  bool canCheckExpired_ = false;
  // Taken from the map model when the panel opens and kept for every tick, so a later change in
  // the model shows after the next OpenPanel.
  std::string endTime_;
  Callback<> onTimeIsExpired_;
  Callback<> onCannotFindAreaView_;
  Callback<const InfiniteStrongHoldClickData&> onInfiniteStrongHoldButtonClick_;
};

// A phase's cue: it plays its clip and closes by itself, or earlier by its button.
template <class View>
class GuildWarPhaseCuePresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime) {
    if (canUpdate_) eventInvoker_.OnUpdate(deltaTime);
  }

 private:
  Inject<IAssetKeyViewFactory<View>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  EventInvoker eventInvoker_;
  // Seconds until the cue closes itself; replaced by the view's clip length at each opening.
  float showAnimTime_ = 1;
  // Keeps the timer still until the view is loaded and shown, and again once it is closed.
  bool canUpdate_ = false;
};

using GuildWarStartRestPresenter = GuildWarPhaseCuePresenter<GuildWarStartRestView>;

using GuildWarStartBattlePresenter = GuildWarPhaseCuePresenter<GuildWarStartBattleView>;

class GuildWarBattleCompletePresenter {
 public:
  // Seconds between DelayOpenPanel and the opening, counted in OnUpdate.
  static constexpr float kDelayOpenTime = 2.16f;
  void DelayOpenPanel();
  void OnUpdate(float deltaTime) { delayOpenInvoker_.OnUpdate(deltaTime); }

 private:
  void Open_();
  void ClosePanel_();

  Inject<IAssetKeyViewFactory<GuildWarBattleCompleteView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  // Times the opening alone; once shown, the cue stays until its button is clicked.
  EventInvoker delayOpenInvoker_;
};

// Its view is injected and stays alive between openings, so closing hides it instead of destroying
// it. SetUp comes before Open, or the titles and the close button are missing.
class GuildWarSeasonResultPresenter {
 public:
  void SetUp();
  void RegisterOnCloseAction(Callback<> action) { onClose_ = std::move(action); }
  void Open();

 private:
  Inject<GuildWarSeasonResultView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarRankingGuildPageContentBuilder> contents_;
  Callback<> onClose_;
};

struct GuildWarAreaRankRewardDefine {
  // The highest rank that can have the top look; a band must also hold a single rank.
  int LastTopRank = 3;
  Sprite Rank1Frame, Rank2Frame, Rank3Frame, OtherRankFrame;
  Sprite Rank1Icon, Rank2Icon, Rank3Icon;
};

// Reads the rank art once, on construction, and uses it for every reward row.
class GuildWarRankingRewardContentViewDataBuilder {
 public:
  GuildWarRankingRewardContentViewDataBuilder();
  GuildWarRankingRewardContentViewData BuildData(const GuildRankAwardDefine& define) const;
  // Lets the season result screen use the same frames as the reward list.
  const GuildWarAreaRankRewardDefine& Define() const { return define_; }

 private:
  GuildWarAreaRankRewardDefine define_;
};

// Loads the list anew at each opening and fills it from the award model, first the all-servers
// block, then the groups.
class GuildWarAreaRankingRewardPresenter {
 public:
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<GuildWarAreaRankingRewardView>> view_;
  Inject<GetGuildWarGroupRankingAwardDefineProtocolModel> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarRankingRewardContentViewDataBuilder> rows_;
};

// The tips on the monsters' life, from the strongholds' tables.
class GuildWarHeroBagTutorialDataBuilder {
 public:
  // Builds the texts anew on each call. Both the tutorial and the hint page of the area info take
  // them from here.
  GuildWarHeroBagTutorialData GetData() const;

 private:
  int TeamHp_(StrongholdRankType rank) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholds_;
  Inject<GuildWarMonsterDefineProtocolModel> monsters_;
};

// The build at which the tips were last shown; 0 for never.
class SeenGuildWarHeroBagTutorialTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  // Must run before CheckHasSeen can know of an earlier session, since it is what reads the file.
  void WriteDefaultData();
  bool CheckHasSeen() const;
  void HasSeen();
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<int> file_{"SeenGuildWarHeroBagTutorial.txt", FileForm::Bare, 0};
  // Mirrors the file, so CheckHasSeen needs no read.
  int seenBuild_ = 0;
};

// Shown once a build, the first time a guild team is opened in the hero bag.
class GuildWarHeroBagTutorialPresenter {
 public:
  // Does nothing for other deck types, and doesn't mark the tips as seen for them.
  void CheckNeedOpen(CoolingDeckType deckType);

 private:
  Inject<IAssetKeyViewFactory<GuildWarHeroBagTutorialView>> view_;
  Inject<SeenGuildWarHeroBagTutorialTxtModel> seen_;
  Inject<GuildWarHeroBagTutorialDataBuilder> data_;
};

// Shows an area's rules together with the same tips as the hero bag, without touching the record
// of whether those were seen.
class GuildWarAreaInfoPresenter {
 public:
  void OpenPanel(int areaId);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<GuildWarAreaInfoView>> view_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarHeroBagTutorialDataBuilder> tips_;
};

}  // namespace zandrel
