/*
 * Keeps events in two capped lists, one for analytics and one for attribution, and the push token
 * in a small text file. The lists live in a service of the World, so all scenes add to the same
 * ones. Token callbacks are posted to the World, so they run after the calling code has finished.
 */
#include "app/model/analytics.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "framework/files/txt_model.h"
#include "framework/text/format.h"
#include "framework/time/date_time.h"

namespace zandrel {

namespace {

constexpr std::size_t kMaxKeptEvents = 256;

void Track(std::vector<TrackedEvent>& events, TrackedEvent event) {
  // Drops the oldest event when the list is full: with 256 held, the 257th pushes out the first.
  // The equality test relies on lists growing one event at a time through this function.
  if (events.size() == kMaxKeptEvents) events.erase(events.begin());
  events.push_back(std::move(event));
}

void TrackAnalytics(TrackedEvent event) { Track(DeviceServiceRecord::Current().AnalyticsEvents, std::move(event)); }

bool CheckDependencies() {
  if (DeviceServiceRecord::Current().IsMessagingAvailable) return true;
  LogError("Firebase: Could not resolve all Firebase dependencies: Unavailable");
  return false;
}

TxtModel<std::string> TokenFile() { return TxtModel<std::string>("PushToken.txt", FileForm::Bare); }

// Reads the file on each call and keeps no copy in memory. A missing file and an empty one both
// lead to a new token, made from the current time so that it differs from earlier ones.
std::string LoadOrIssueToken() {
  std::string token = TokenFile().TryLoad().value_or("");
  if (token.empty()) {
    token = Format("desktop-{0}", DateTime::UtcNow().Ticks());
    LogInfo("Firebase: Received Registration Token: ");
    try {
      TokenFile().Save(token);
    } catch (const SaveError&) {
      // The player is told that the game can't save; the next start is issued another.
    }
  }
  return token;
}

}  // namespace

DeviceServiceRecord& DeviceServiceRecord::Current() { return World::Current().Service<DeviceServiceRecord>(); }

void FirebaseAdapter::SetUpMessaging() const {
  if (!CheckDependencies()) return;
  LogInfo("Firebase: FirebaseMessaging Initialized");
  // The result is dropped: the call is made so that a token is already on file when one is asked
  // for.
  LoadOrIssueToken();
}

void FirebaseAdapter::GetMessagingToken(Callback<const std::string&> onToken) const {
  // The token is read when the posted call runs, not now. If `DeleteMessagingToken` removes the
  // file in between, a new token is issued.
  if (CheckDependencies()) World::Current().Post([onToken] { onToken(LoadOrIssueToken()); });
}

void FirebaseAdapter::DeleteMessagingToken(Callback<> onDeleted) const {
  // The file is deleted during this call; only the callback waits.
  if (CheckDependencies()) Guarded([] { TokenFile().DeleteFile(); });
  World::Current().Post(std::move(onDeleted));
}

void FirebaseAdapter::LoginAnalytics(const std::string& playerId) const {
  if (!CheckDependencies()) return;
  LogInfo("Firebase: Login Firebase with PlayerID : ***");
  TrackAnalytics({"login"});
  DeviceServiceRecord::Current().AnalyticsUserId = playerId;
}

void FirebaseAdapter::LogAnalyticsEvent(std::string name, std::string parameterName, int value) const {
  // Parameters are kept as text, so a value of 5 is stored as "5".
  if (CheckDependencies()) TrackAnalytics({std::move(name), {{std::move(parameterName), ToText(value)}}});
}

void FirebaseAdapter::LogAnalyticsTutorialBeginEvent() const { TrackAnalytics({"tutorial_begin"}); }

void FirebaseAdapter::LogAnalyticsTutorialCompleteEvent() const { TrackAnalytics({"tutorial_complete"}); }

// Attribution has its own user id and list, and does not depend on messaging being available.
void AttributionService::SetCustomerUserId(std::string playerId) {
  DeviceServiceRecord::Current().CustomerUserId = std::move(playerId);
}

void AttributionService::SendEvent(std::string name, std::map<std::string, std::string> parameters) {
  Track(DeviceServiceRecord::Current().AttributionEvents, {std::move(name), std::move(parameters)});
}

}  // namespace zandrel
