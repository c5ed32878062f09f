// How features show a web page in the game, and how a page's actions reach the features.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace zandrel {

// A forward declaration is enough, since the list of awards only passes through by reference; code
// that builds or reads one needs the full type.
struct PurchasePackDefine;

// A public call is handed straight to the one callback kept for it. Nothing is stored or queued
// here, so a listener that registers late doesn't hear earlier calls.
class WebObserver {
 public:
  static constexpr bool kAutoBind = true;

  // `area` is in world space.
  void OpenWebView(const std::string& address, Rect area) { onOpen_(address, area); }
  void CloseWebView() { onClose_(); }
  // Such as "Redirect;Store".
  void ExecuteWebAction(const std::string& action) { onExecute_(action); }
  // Has to be called on its own before ExecuteWebAction, which runs its own callback and doesn't
  // trigger this one.
  void OnBeforeExecuteWebAction() { onBeforeExecute_(); }
  void OnFocus() { onFocus_(); }
  void OpenStore() { onStore_(); }
  void OpenSeasonPass() { onSeasonPass_(); }
  void OpenFacebookPage() { onFanPage_(); }
  void OpenSeasonBattleRanking() { onRanking_(); }
  void OpenEventStore() { onEventStore_(); }
  void StartEventBattle(int eventId) { onEventBattle_(eventId); }
  // The list is lent for the length of the call; a listener that needs it later has to copy it.
  void ClaimAwards(const std::vector<PurchasePackDefine>& awards) { onAwards_(awards); }

  // Registering assigns the slot, so a second listener takes the place of the first instead of
  // joining it. The same holds for the other Register methods below.
  void RegisterOnOpenWebView(Callback<const std::string&, Rect> action) { onOpen_ = std::move(action); }
  void RegisterOnCloseWebView(Callback<> action) { onClose_ = std::move(action); }
  void RegisterOnExecuteWebAction(Callback<const std::string&> action) { onExecute_ = std::move(action); }
  // Whoever opens a page closes their panel from here, and empties it again when they close.
  void RegisterOnBeforeExecuteWebAction(Callback<> action) { onBeforeExecute_ = std::move(action); }
  void RegisterOnFocus(Callback<> action) { onFocus_ = std::move(action); }
  void RegisterOnLinkToStore(Callback<> action) { onStore_ = std::move(action); }
  void RegisterOnLinkToSeasonPass(Callback<> action) { onSeasonPass_ = std::move(action); }
  void RegisterOnLinkToFacebookPage(Callback<> action) { onFanPage_ = std::move(action); }
  void RegisterOnLinkToSeasonBattleRanking(Callback<> action) { onRanking_ = std::move(action); }
  void RegisterOnLinkToEventStore(Callback<> action) { onEventStore_ = std::move(action); }
  void RegisterOnLinkToEventBattle(Callback<int> action) { onEventBattle_ = std::move(action); }
  void RegisterOnClaimAwards(Callback<const std::vector<PurchasePackDefine>&> action) { onAwards_ = std::move(action); }

 private:
  Callback<const std::string&, Rect> onOpen_;
  Callback<> onClose_;
  Callback<const std::string&> onExecute_;
  Callback<> onBeforeExecute_;
  Callback<> onFocus_;
  Callback<> onStore_;
  Callback<> onSeasonPass_;
  Callback<> onFanPage_;
  Callback<> onRanking_;
  Callback<> onEventStore_;
  Callback<int> onEventBattle_;
  Callback<const std::vector<PurchasePackDefine>&> onAwards_;
};

}  // namespace zandrel
