// The steps that fill the models of the store page's sections.
#pragma once

#include "net/cached_define.h"
#include "net/steps.h"
#include "store/model/store_goods.h"

namespace zandrel {

// Each step ties one command to the protocol model it fills, and the empty bodies leave all
// behaviour to the base template. The steps for the persistent store, the hero pool chests, the
// daily slots and the daily and emoticon defines build on StoreDefine. Those for the chest store,
// the specific hero chests, the daily store info and the emoticon store build on StoreStep. A new
// step has to choose between the two.
class GetPersistentStoreQueueCommand : public StoreDefine<GetPersistentStoreCommand, GetPersistentStoreProtocolModel> {
};

class GetChestStoreQueueCommand : public StoreStep<GetChestStoreCommand, GetChestStoreProtocolModel> {};

class GetHeroPoolChestStoreQueueCommand
    : public StoreDefine<GetHeroPoolChestStoreCommand, GetHeroPoolChestStoreProtocolModel> {};

class GetSpecificHeroChestStoreQueueCommand
    : public StoreStep<GetSpecificHeroChestStoreCommand, GetSpecificHeroChestStoreProtocolModel> {};

class GetDailySlotDefineQueueCommand : public StoreDefine<GetDailySlotDefineCommand, GetDailySlotDefineProtocolModel> {
};

class GetDailyStoreDefineQueueCommand
    : public StoreDefine<GetDailyStoreDefineCommand, GetDailyStoreDefineProtocolModel> {};

class GetDailyStoreInfoQueueCommand : public StoreStep<GetDailyStoreInfoCommand, GetDailyStoreInfoProtocolModel> {};

class GetEmoticonStoreDefineQueueCommand
    : public StoreDefine<GetEmoticonStoreDefineCommand, GetEmoticonStoreDefineProtocolModel> {};

class GetEmoticonStoreQueueCommand : public StoreStep<GetEmoticonStoreCommand, GetEmoticonStoreProtocolModel> {};

}  // namespace zandrel
