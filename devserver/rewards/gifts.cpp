// The gift box. Only scripts put gifts into it.
#include <algorithm>

#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/rewards/gifts.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

struct GiftBox {
  std::vector<GiftInfo> Gifts;
  // Grows with each gift and stays as it is when one is claimed, so an id is not given out again
  // even after the box is emptied.
  int LastID = 0;
  RECORD(Gifts, LastID)
};

GetGiftBoxInfoResultPackage GetGiftBoxInfo(Account& account) {
  const std::vector<GiftInfo>& gifts = account.State<GiftBox>().Gifts;
  return {!gifts.empty(), gifts};
}

ClaimGiftResultPackage ClaimGift(Account& account, const ClaimGiftPackage& request) {
  std::vector<GiftInfo>& gifts = account.State<GiftBox>().Gifts;
  const auto gift = std::ranges::find(gifts, request.AuthCode, &GiftInfo::AuthCode);
  if (gift == gifts.end()) throw Refusal();
  // Copied first, because erasing the gift destroys its content. The gift leaves the box before
  // the awards are granted, so a second claim with the same code finds nothing and is refused.
  const std::vector<AwardDefine> content = gift->Content;
  gifts.erase(gift);
  return {.AppliedAwards = GrantAwards(account, content)};
}

// server gift "TITLE" TYPE:ITEM:NUMBER...
void SendGift(Account& account, const Words& words) {
  GiftBox& box = account.State<GiftBox>();
  const int id = ++box.LastID;
  GiftInfo gift{.AuthCode = Format("{0}-{1}", account.Tag(), id),
                .GiftID = id,
                .Title = At(words, 0),
                .InsertTime = TimeText(account.Now())};
  // Word 0 is the title, so awards start at word 1. A gift with a title alone is stored with no
  // content.
  for (int word = 1; word < Count(words); ++word) {
    const auto fields = Split(At(words, word), ':');
    gift.Content.push_back(
        MakeAward(ParseEnum<CommonAwardType>(At(fields, 0)), ParseInt(At(fields, 1)), ParseInt(At(fields, 2))));
  }
  // Stored only once every word has been read: an exception on the way leaves no half-filled gift,
  // though its id is used up.
  box.Gifts.push_back(gift);
}

const Feature kGifts([](Routes& routes) {
  routes.On<GetGiftBoxInfoCommand>(GetGiftBoxInfo);
  routes.On<ClaimGiftCommand>(ClaimGift);
  routes.ScriptCommand("gift", SendGift);
});

}  // namespace

}  // namespace zandrel::devserver
