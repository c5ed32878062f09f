// Push messaging, analytics and attribution. A desktop has none of these services: what the game would send is kept in
// a `DeviceServiceRecord`, and nothing leaves the machine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

struct TrackedEvent {
  std::string Name;
  std::map<std::string, std::string> Parameters;
};

struct PlannedNotification {
  std::string Id;
  int Seconds = 0;
  std::string Title;
  std::string Text;
};

// Outlives the scenes.
struct DeviceServiceRecord {
  static DeviceServiceRecord& Current();

  // False on a device that lacks what push messaging and analytics need.
  bool IsMessagingAvailable = true;
  std::string AnalyticsUserId;
  std::vector<TrackedEvent> AnalyticsEvents;
  std::string CustomerUserId;
  std::vector<TrackedEvent> AttributionEvents;
  std::vector<PlannedNotification> Notifications;
};

class FirebaseAdapter {
 public:
  void SetUpMessaging() const;
  // Calls back in the next frame, or never if messaging is unavailable.
  void GetMessagingToken(Callback<const std::string&> onToken) const;
  // Always calls back, in the next frame.
  void DeleteMessagingToken(Callback<> onDeleted) const;

  void LoginAnalytics(const std::string& playerId) const;
  void LogAnalyticsEvent(std::string name, std::string parameterName, int value) const;
  void LogAnalyticsTutorialBeginEvent() const;
  void LogAnalyticsTutorialCompleteEvent() const;
};

struct FirebaseManager {
  static FirebaseAdapter GetInstance() { return {}; }
};

// Tells which campaign brought a player: "af_login", "af_purchase" and so on.
struct AttributionService {
  static void SetCustomerUserId(std::string playerId);
  static void SendEvent(std::string name, std::map<std::string, std::string> parameters = {});
};

}  // namespace zandrel
