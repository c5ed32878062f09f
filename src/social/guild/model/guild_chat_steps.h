// The guild chat's calls: the messages since the last, and a message sent.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "net/protocols/guild/chat.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"

namespace zandrel {

class AccountInfo;

// Holds the latest poll's answer whole until the next one replaces it; the references it hands out
// then show the new content.
class UpdateGuildMessageProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetPackage(UpdateGuildMessageResultPackage package) { package_ = std::move(package); }
  const std::string& GetFirstMsgTime() const { return package_.FirstMsgTime; }
  const std::vector<GuildMessage>& GetMessages() const { return package_.Messages; }

 private:
  UpdateGuildMessageResultPackage package_;
};

// The request takes the chat's newest time when it is built, so a batch has to be recorded before
// the next poll, or the same messages are asked for again.
class UpdateGuildMessageQueueCommand : public RequestStep<UpdateGuildMessageCommand> {
  Request BuildRequest_() override;
  void Store_(const Result& result) override;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildChatMsgParser> chat_;
  Inject<UpdateGuildMessageProtocolModel> model_;
};

// The answer brings messages along with the result, as a poll does.
class SendGuildMessageQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void SendText(const std::string& message) { Send_(0, message); }
  // SendEmoticon(12) goes out as type 1 with the content "12", while text goes as type 0.
  void SendEmoticon(int emoticonId) { Send_(1, std::to_string(emoticonId)); }
  // One callback is held, so registering again replaces the earlier one. It receives the result,
  // the first message time and the messages.
  void RegisterOnReceivedProtocol(Callback<int, const std::string&, const std::vector<GuildMessage>&> onEnd) {
    onSendEndEvent_ = std::move(onEnd);
  }

 private:
  void Send_(int type, const std::string& content);

  Inject<SendGuildMessageCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildChatMsgParser> chat_;
  Callback<int, const std::string&, const std::vector<GuildMessage>&> onSendEndEvent_;
};

}  // namespace zandrel
