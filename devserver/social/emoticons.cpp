// The emoticons that an account owns, and the slots in which it takes them into battle.
#include "chat/model/emoticons.h"

#include <algorithm>

#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {
namespace {

const std::vector<int> kStartingEmoticons{1, 2, 3, 4};

// The position of an id in Equipped is its slot. A swap overwrites in place, so the number of
// slots stays at the four it starts with.
struct EmoticonSlots {
  std::vector<int> Equipped = kStartingEmoticons;
  RECORD(Equipped)
};

GetEmoticonInfoResultPackage GetInfo(Account& account) {
  const std::vector<int>& equipped = account.State<EmoticonSlots>().Equipped;
  GetEmoticonInfoResultPackage result;
  for (const int id : account.State<Belongings>().Emoticons) {
    // With {1, 2, 7, 4} equipped, emoticon 7 is told as in slot 2, and an owned 3 as in the bag.
    const auto slot = std::ranges::find(equipped, id);
    result.Emoticons.push_back(
        {id, slot == equipped.end() ? kEmoticonInBag : static_cast<int>(slot - equipped.begin())});
  }
  return result;
}

SwapEmoticonResultPackage Swap(Account& account, const SwapEmoticonPackage& request) {
  std::vector<int>& equipped = account.State<EmoticonSlots>().Equipped;
  const int id = request.SwapEmoticonID;
  // An emoticon already equipped is refused, or it would fill two slots. The one replaced needs no
  // move: it is still owned, and so counts as in the bag.
  const bool isInBag = Contains(account.State<Belongings>().Emoticons, id) && !Contains(equipped, id);
  if (!isInBag || !HasIndex(equipped, request.SwapSlotIndex)) throw Refusal();
  equipped[request.SwapSlotIndex] = id;
  return {};
}

// server emoticon ID
void Give(Account& account, const Words& words) {
  std::vector<int>& owned = account.State<Belongings>().Emoticons;
  if (const int id = ParseInt(At(words, 0)); !Contains(owned, id)) owned.push_back(id);
}

const Feature kEmoticons([](Routes& routes) {
  // The same four that EmoticonSlots equips: GetInfo walks the owned ones, so an equipped id that
  // isn't owned would not be listed.
  routes.OnNewAccount([](Account& account) { account.State<Belongings>().Emoticons = kStartingEmoticons; });
  routes.On<GetEmoticonInfoCommand>(GetInfo);
  routes.On<SwapEmoticonCommand>(Swap);
  routes.ScriptCommand("emoticon", Give);
});

}  // namespace
}  // namespace zandrel::devserver
