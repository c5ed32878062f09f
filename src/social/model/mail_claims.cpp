/*
 * Picks the mails for a claim of all in one pass, spending a running room for each capped
 * currency, so the list's order decides which mails fit.
 */
#include "social/model/mail_claims.h"

#include <algorithm>
#include <array>

namespace zandrel {

MailClaimAllSelection SelectMailsToClaimAll(const std::vector<MailInfo>& mails, MailCurrencyRooms rooms) {
  struct Capped {
    CommonAwardType Type;
    int Room;
    bool IsHeldBack;
  };
  std::array<Capped, 3> capped{
      {{CommonAwardType::Materia, rooms.Materia, rooms.Materia < 0},
       {CommonAwardType::HonorCoin, rooms.HonorCoin, rooms.HonorCoin < 0},
       {CommonAwardType::CountryEventCoin, rooms.CountryEventCoin, rooms.CountryEventCoin < 0}}};
  MailClaimAllSelection selection;
  for (const MailInfo& mail : mails) {
    const AwardDefine& award = mail.MailContent.AwardDefine;
    const auto cap = std::ranges::find(capped, award.Type(), &Capped::Type);
    if (cap != capped.end()) {
      if (cap->IsHeldBack) continue;
      // An award that fills the room exactly is still taken. With a room of 100 and awards of 60,
      // 50 and 30, the 60 leaves 40, the 50 is held back, and so is the 30, though it would fit.
      if (cap->Room - award.AwardNumber < 0) {
        cap->IsHeldBack = true;
        continue;
      }
      cap->Room -= award.AwardNumber;
    }
    selection.MailIDs.push_back(mail.MailContent.MailID);
  }
  selection.IsAnyHeldBack = std::ranges::any_of(capped, &Capped::IsHeldBack);
  return selection;
}

}  // namespace zandrel
