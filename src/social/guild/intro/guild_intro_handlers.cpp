/*
 * Asks for notifications when the player without a guild switches to the Community page, and shows
 * the intro if any guild intro notices came. SetUp has to run once to listen for the page, and
 * OnUpdate has to keep running, or the cooldown never ends.
 */
#include "social/guild/intro/guild_intro_handlers.h"

#include "social/guild/intro/guild_intro_views.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

constexpr float kCooldownTime = 900;

}  // namespace

void GuildSwitchPageActionHandler::SetUp() {
  pages_->AddRegisterOnSwitchPage({this, &GuildSwitchPageActionHandler::CheckForIntro_},
                                  ScrollScreenSlotType::Community);
}

void GuildSwitchPageActionHandler::OnUpdate(float deltaTime) {
  if (currentCooldown_ > 0) currentCooldown_ -= deltaTime;
}

void GuildSwitchPageActionHandler::CheckForIntro_() {
  if (HasGuild() || currentCooldown_ > 0) return;
  // The cooldown starts with the request, not its answer, so switching pages back and forth sends
  // no second one, even when no notice comes.
  currentCooldown_ = kCooldownTime;
  getNotices_->RegisterOnEndOfExecuted({this, &GuildSwitchPageActionHandler::OnNotificationsReceived_});
  getNotices_->Execute();
}

void GuildSwitchPageActionHandler::OnNotificationsReceived_() {
  const std::vector<NotifyData> notices = notices_->GetGuildIntroNotifies();
  if (notices.empty()) return;
  dismissNotices_->Send(EpochsOf(notices));
  intro_->Show();
}

}  // namespace zandrel
