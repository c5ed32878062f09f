/*
 * Picks the community buttons that match the current language, and builds the invitations as a
 * localized sentence with a link directly behind it.
 */
#include "lobby/model/links.h"

#include "app/model/account_info.h"
#include "app/model/web_addresses.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"

namespace zandrel {

std::vector<CommunityButtonDefine> GetCommunityButtonDefineProtocolModel::GetCurrentLanguageDefines() const {
  // Filters a copy, so the full list is still there after a change of language; with no match the
  // result is empty.
  std::vector<CommunityButtonDefine> defines = defines_;
  std::erase_if(defines, [](const auto& define) { return define.Lang != LanguageSetting::GetLanguageAbbreviation(); });
  return defines;
}

std::string InvitationLinks::BuildFriendMessage() const {
  // The name stands as it is in the sentence but is escaped in the link, where the & of a name
  // like "A&B" would end the parameter early.
  return texts_->GetTextByKey("InviteToBeFriendByHyperLink", account_->Name) +
         Format("{0}invite_friend?player_tag={1}&player_name={2}", HostDefine::InvitationServerHost(),
                EscapeUrlValue(account_->FriendInviteCode), EscapeUrlValue(account_->Name));
}

std::string InvitationLinks::BuildGuildMessage(std::string_view guildTag, std::string_view guildName) const {
  return texts_->GetTextByKey("InviteToJoinGuildByHyperLink", guildName) +
         Format("{0}invite_guild?guild_tag={1}&guild_name={2}&player_name={3}", HostDefine::InvitationServerHost(),
                EscapeUrlValue(guildTag), EscapeUrlValue(guildName), EscapeUrlValue(account_->Name));
}

}  // namespace zandrel
