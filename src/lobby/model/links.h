// The addresses that lead out of the lobby: the game's community pages, and the invitations that a player shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/cached_define.h"
#include "net/protocols/lobby/lobby.h"

namespace zandrel {

class AccountInfo;
class LocalizationTextDefineModel;

class GetCommunityButtonDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetDefines(std::vector<CommunityButtonDefine> defines) { defines_ = std::move(defines); }
  // In the server's order.
  std::vector<CommunityButtonDefine> GetCurrentLanguageDefines() const;

 private:
  std::vector<CommunityButtonDefine> defines_;
};

class GetCommunityButtonDefineQueueCommand
    : public CachedDefineList<GetCommunityButtonDefineCommand, &GetCommunityButtonDefineResultPackage::List> {
 public:
  GetCommunityButtonDefineQueueCommand() : CachedDefineList({.Form = FileForm::Bare}) {}

 private:
  void Store_(const Defines& defines) override { model_->SetDefines(defines); }

  Inject<GetCommunityButtonDefineProtocolModel> model_;
};

// The one place that knows the form of an invitation. Each message is a sentence followed by its link.
class InvitationLinks {
 public:
  static constexpr bool kAutoBind = true;

  std::string BuildFriendMessage() const;
  std::string BuildGuildMessage(std::string_view guildTag, std::string_view guildName) const;

 private:
  Inject<AccountInfo> account_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
