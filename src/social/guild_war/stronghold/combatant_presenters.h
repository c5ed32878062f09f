// The members fighting at a stronghold, and their battles to watch.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/combatant_views.h"

namespace zandrel {

class GuildWarCombatantsPresenter {
 public:
  // Sets the title and the empty-list notice, which Open does not touch, so it must run before the
  // first Open.
  void SetUp();
  void Open(const std::vector<std::string>& combatantsTags);
  void Close();
  // The action receives the tag of the player to watch. The view keeps one action, so registering
  // again replaces the former.
  void RegisterOnSpectateButtonClick(Callback<const std::string&> action) {
    view_->RegisterOnSpectateButtonClick(std::move(action));
  }
  void RegisterOnClickExit(Callback<> action) { view_->RegisterOnClickExit(std::move(action)); }

 private:
  Inject<GuildWarCombatantsView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  // Source of the name and avatar id shown for a tag.
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<HeroSkinParser> skins_;
};

}  // namespace zandrel
