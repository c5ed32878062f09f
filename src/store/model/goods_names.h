// What goods and awards are called, and the defines of the chests of chosen heroes.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "net/protocol_model.h"
#include "net/protocols/store/chest_store.h"

namespace zandrel {

class ArcaneDefineTable;
class ChestParser;
class HeroInformationTable;
class LocalizationTextDefineModel;

class StoreGoodsNameFacade {
 public:
  // Empty for the award types that have no name of their own.
  std::string GetGoodsName(CommonAwardType type, int itemId) const;
  std::string GetChestSubName() const;

 private:
  std::string HeroName_(CommonAwardType type, int heroId) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroInformationTable> heroes_;
  Inject<ArcaneDefineTable> arcanes_;
  Inject<ChestParser> chests_;
};

class GetSpecificHeroChestStoreProtocolModel : public ProtocolModel<GetSpecificHeroChestStoreResultPackage> {
 public:
  // An unknown id is logged and gives the first define, or a blank if there is none.
  SpecificChestDefine GetChestDefineByChestID(int chestID) const;
};

}  // namespace zandrel
