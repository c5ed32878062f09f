#include "social/links/hyper_link_invitation_facade.h"

#include "app/model/invitation_checker.h"
#include "engine/text/markup.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"

namespace zandrel {

// The codes come from outside: only those worth a request are offered, each once, and none is sent unasked.
// The friends are asked for first, as they may have changed since the list was last read.
void HyperLinkInvitationFacade::CheckNeedRequestToBeFriends() {
  std::vector<std::string> pending = InvitationChecker::Instance().TakeFriendCodes();
  if (pending.empty()) return;
  getFriends_->Send({}, [this, pending](const GetFriendListResultPackage& answer) {
    friends_->SetFriendList(answer.FriendList);
    const std::vector<std::string> codes = FilterLinkFriendCodes(pending, account_->FriendInviteCode, *friends_);
    if (codes.empty()) return;
    const std::string question = texts_->GetTextByKey("FriendLinkRequestAsk", EscapeMarkup(Join(codes, ", ")));
    dialogs_->ShowDoubleCheckDialog({.Content = LocalizationRegulator::ParseRegulateContent(question),
                                     .OnClickConfirm = [this, codes] { onRequestToBeFriends_(codes); }});
  });
}

void HyperLinkInvitationFacade::CheckNeedJoinGuild() {
  const std::string tag = InvitationChecker::Instance().TakeGuildTag();
  if (tag.empty()) return;
  dialogs_->ShowDoubleCheckDialog({.Content = texts_->GetTextByKey("GuildLinkJoinAsk", EscapeMarkup(tag)),
                                   .OnClickConfirm = [this, tag] { onJoinGuild_(tag); }});
}

}  // namespace zandrel
