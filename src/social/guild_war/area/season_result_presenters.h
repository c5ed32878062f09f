// The last season's result: the group's top three guilds, and the own guild with the group it goes to.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class GuildWarRankingGuildPageContentBuilder;
class GuildWarSeasonResultView;
class LocalizationTextDefineModel;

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

}  // namespace zandrel
