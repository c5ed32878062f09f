// Lets a developer see what holding every hero's portrait costs: L+H loads them all, R+H lets them go.
#pragma once

#include "framework/inject/inject.h"
#include "heroes/widgets/hero_portraits.h"

namespace zandrel {

class HeroInformationTable;

class HeroPortraitTestFacade {
 public:
  // Reads the keys, under --developer only.
  void OnUpdate();
  void Test_LoadAllPortraits();
  void Test_ReleaseAllPortraits() { portraits_->ReleaseAllSceneObjects(this); }

 private:
  Inject<HeroPortraitAssetRepository> portraits_;
  Inject<HeroInformationTable> table_;
};

}  // namespace zandrel
