// What the login awards' panel shows, and the panel itself with its info bubble.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "social/guild/login_awards/guild_login_views.h"
#include "social/guild/model/guild_login_award_steps.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class CommonAwardObserver;
class LocalizationTextDefineModel;

// What the panel shows, and whether there is something to claim.
class GuildLoginBuilder {
 public:
  bool CanClaimConsecutiveLogingAwards() const;
  std::vector<Object*> GetConsecutiveLoginAwards() const;
  ClaimAwardStateContentData GetDailyLoginAwardData(Callback<> onClaim) const;
  std::string GetInfoContent() const;
  // Reads the models at the time of the call, so it can be asked while the panel is closed.
  bool IsNeedToTip() const;

 private:
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GetGuildLoginAwardDefineProtocolModel> getGuildLoginAwardDefineProtocolModel_;
  Inject<GetGuildLoginAwardStateProtocolModel> getGuildLoginAwardStateProtocolModel_;
  Inject<CommonAwardObserver> commonAwardObserver_;
};

// Fills the view and looks after its info bubble. It decides nothing about claims: taps go to the
// callbacks registered here, which therefore have to be set before the player can use the panel.
class GuildLoginPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime);
  // Kept here instead of going straight to the view as the other two do, because OpenPanel needs
  // it for both the card and the button.
  void RegisterOnClaimDailyLoginAward(Callback<> action) { onClaimDailyLoginAward_ = std::move(action); }
  void RegisterOnClaimConsecutiveLoginAward(Callback<> action);
  void RegisterOnCloseButtonClick(Callback<> action);
  // Tells whether the view itself is active; the handler keeps a flag of its own.
  bool IsOpen() const;

 private:
  void OpenInfo_();

  Inject<GuildLoginView> guildLoginView_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GuildLoginBuilder> guildLoginBuilder_;
  Inject<GetGuildLoginAwardStateProtocolModel> getGuildLoginAwardStateProtocolModel_;
  Inject<TouchScreenAssistant> touchScreenAssistant_;
  Callback<> onClaimDailyLoginAward_;
  // Set by OpenInfo_ and reset by OpenPanel; OnUpdate asks for touches only while it is true.
  bool isInfoViewOpen_ = false;
};

}  // namespace zandrel
