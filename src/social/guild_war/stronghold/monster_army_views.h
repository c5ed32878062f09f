// A stronghold's monster army: its heroes, its arcane and its rules.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "social/guild_war/area/area_info_views.h"
#include "social/guild_war/model/war_screen_infos.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One entry of the heroes_ list below. It stores no monster: the callback handed to SetInfo is
// what knows which one the slot shows.
class MonsterArmyInfoSlotView : public UIViewBase {
 public:
  void SetInfo(const MonsterArmyViewInfo& info, Callback<> onClick);

 private:
  Child<UIButtonView> info_{this, "info"};
  Child<Image> head_{this, "head"};
  Child<Image> frame_{this, "frame"};
  Child<Image> skill_{this, "skill"};
  Child<Object> multiSkill_{this, "multi_skill"};
  Child<UITextView> level_{this, "level"};
};

class GuildWarMonsterArmyInfoView : public UIViewBase {
 public:
  void SetLanguage(const std::string& panelTitle) { title_->SetText(panelTitle); }
  // onHero serves every slot, with the clicked monster as its argument, while onArcane takes none
  // because there is a single arcane.
  void SetContent(const GuildWarMonsterArmyInfoViewInfo& info, Callback<> onArcane,
                  Callback<const MonsterArmyViewInfo&> onHero);
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // Set-up leaves the panel hidden, so whoever opens it has to show it.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  ViewList<MonsterArmyInfoSlotView> heroes_{this, "heroes", "social/guild_war/monster_slot"};
  ViewList<GuildWarRuleSlotView> rules_{this, "rules", "social/guild_war/rule_slot"};
  Child<Image> arcane_{this, "arcane/icon"};
  Child<UITextView> arcaneLevel_{this, "arcane/level"};
  // The button is the "arcane" object itself, the parent of the icon and level above, so switching
  // that object off would take all three away.
  Child<UIButtonView> arcaneButton_{this, "arcane"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
