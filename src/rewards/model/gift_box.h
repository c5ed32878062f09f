// The gifts that the server has put aside for the player.
#pragma once

#include "net/protocol_model.h"
#include "net/protocols/rewards/gifts.h"
#include "net/steps.h"

namespace zandrel {

class GetGiftBoxInfoProtocolModel : public ProtocolModel<GetGiftBoxInfoResultPackage> {
 public:
  bool IsGiftExist() const { return package_.HasGift; }
  const std::vector<GiftInfo>& GetInfo() const { return package_.GiftList; }
};

class GetGiftBoxInfoQueueCommand : public StoreStep<GetGiftBoxInfoCommand, GetGiftBoxInfoProtocolModel> {};

}  // namespace zandrel
