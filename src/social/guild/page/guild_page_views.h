// The Community page's guild pages: the locked page, the own guild's page, and the cue of a guild event.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GuildLockedView : public UIViewBase {
 public:
  void SetDescription(const std::string& text) { description_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }
  Child<UITextView> description_{this, "description"};
};

struct GuildDetailCardData {
  Sprite Badge;
  std::string GuildName;  // "name (n/max)"
  std::string OnlinePlayers;
  int Trophies = 0;
};

// In a guild: its card, and the buttons of the chat room, the bulletin, the login awards and the guild's store, each
// chat, bulletin and login award with its dot.
class GuildLobbyView : public UIViewBase {
 public:
  void SetDetailCard(const GuildDetailCardData& data);
  void RegisterOnClickSelfGuildButton(Callback<> action) { selfGuild_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickChatRoomButton(Callback<> action) { chatRoomBtn_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickBulletinButton(Callback<> action) { bulletinBtn_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickGuildStoreButton(Callback<> action) { guildStoreBtn_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickGuildLoginAwardButton(Callback<> action) {
    guildLoginAwardBtn_->RegisterOnClick(std::move(action));
  }
  void EnableBulletinRedDot(bool enable) { bulletinRedDotObject_->SetActive(enable); }
  void EnableLoginRedDot(bool enable) { loginRedDotObject_->SetActive(enable); }
  void EnableChatRoomRedDot(bool enable) { chatRoomDotObject_->SetActive(enable); }
  // The players waiting for an answer to their applications, and the line that says so; none shows the card's usual
  // hint.
  void SetApplicationCount(int count, const std::string& text);
  void RegisterOnClickGuildWarButton(Callback<> action) { guildWar_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  Child<UIButtonView> guildWar_{this, "guild_war"};
  Child<Image> badge_{this, "badge"};
  Child<UITextView> guildName_{this, "guild_name"};
  Child<UITextView> onlinePlayers_{this, "online"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UIButtonView> selfGuild_{this, "self_guild"};
  Child<UIButtonView> chatRoomBtn_{this, "chat_room"};
  Child<UIButtonView> bulletinBtn_{this, "bulletin"};
  Child<UIButtonView> guildStoreBtn_{this, "guild_store"};
  Child<UIButtonView> guildLoginAwardBtn_{this, "login_award"};
  Child<Object> bulletinRedDotObject_{this, "bulletin/dot"};
  Child<Object> loginRedDotObject_{this, "login_award/dot"};
  Child<Object> chatRoomDotObject_{this, "chat_room/dot"};
  Child<UITextView> hint_{this, "hint"};
  Child<UITextView> applications_{this, "applications"};
  Child<RedDotView> applicationsDot_{this, "applications_dot"};
};

class GuildEventCueView : public UIViewBase {
 public:
  void Open(const std::string& content, bool isGoodThing);

 private:
  void SetUpHook_() override { Hide(); }
  Child<UITextView> content_{this, "content"};
  Child<Object> good_{this, "good"};
  Child<Object> bad_{this, "bad"};
};

}  // namespace zandrel
