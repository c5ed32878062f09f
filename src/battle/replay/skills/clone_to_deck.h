// The panels that list the heroes which a row's skills copy into each deck. They don't hold the replay up.
#pragma once

#include <span>
#include <vector>

#include "battle/model/view_tags.h"
#include "battle/result/skill_handler_base.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class HeroSkinParser;
class PlayerInfoProtocolModel;

struct CloneData {
  int HeroID = 0;
  int Amount = 0;
  Sprite Avatar;
};

// What enters one player's deck: the player's own copies, and those that the enemy puts there.
struct ActiveCloneData {
  std::vector<CloneData> ToSelf;
  std::vector<CloneData> ToEnemy;
};

class CloneHeroCardView : public UIViewBase {
 public:
  void SetData(const CloneData& data);

 private:
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> amount_{this, "amount"};
};

class CloneSectionView : public UIViewBase {
 public:
  // Hidden without lines. Those for which there is no card are left out.
  void SetLines(std::span<const CloneData> lines);

 private:
  Children<CloneHeroCardView> cards_{this, "clone"};
};

class CloneHeroToDeckView : public UIViewBase {
 public:
  void SetActiveCloneData(const ActiveCloneData& data);

 private:
  void SetUpHook_() override { Hide(); }

  Child<CloneSectionView> toSelf_{this, "own"};
  Child<CloneSectionView> toEnemy_{this, "planted"};
};

class CloneHeroToDeckHandler : public SkillHandlerBase {
 public:
  void Initialize() override { ForceQuit(); }
  void ForceQuit() override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void PlayCloneHeroToDeckAnim();

 private:
  std::vector<CloneData> LinesOf_(PlayerType caster, CloneFromType from) const;

  Inject<CloneHeroToDeckView, SelfView_Tag> selfView_;
  Inject<CloneHeroToDeckView, OpponentView_Tag> opponentView_;
  Inject<HeroSkinParser> skins_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
