// The way in to the chests: the lobby's row, and the dialog of a chest in a slot or on sale.
#pragma once

#include <array>

#include "framework/inject/inject.h"
#include "net/protocols/common/currency.h"
#include "rewards/model/chest_slots.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

class ChestActionHandler;
class ChestInfoDataBuilder;
class ChestInfoDialogPresenter;
class ChestParser;
class ChestSettingHandler;
class ChestView;
class GameSoundPlayer;
class MiniChestInfoPresenter;
struct ChestInfoActions;
struct HeroPoolChestStoreDefine;

class ChestFacade {
 public:
  // After the scene has placed the `ChestView`.
  void SetUp();
  void OnUpdate(float deltaTime);
  void OpenPanel();
  void ClosePanel();

  void RefreshAllChestSlotWithProtocol();
  void RefreshAllChestSlotDirectly();
  void StartOnPauseProcess();
  // Before a battle, and after it: the chest that was won drops into its slot.
  void RecordPrevChestInfo();
  void PlayGetNewChestAnim();

  // As a tap on that slot.
  void OpenChestDetail(int slotId);
  void SetUpStoreChestInfo(int chestId, int fee, CurrencyType currency, ChestInfoType type, Callback<> unboxChest);
  void SetUpHeroPoolChestInfo(const HeroPoolChestStoreDefine& chest, int fee, ChestInfoType type,
                              Callback<> unboxChest);
  void CloseChestInfo();
  void CloseAllOpenInTutorial();
  // The tip that tells what a chest holds, which any chest icon on an award opens.
  void HideMiniChestInfo();

  // The dialog offers each of these only in a scene that has registered it.
  void RegisterOpenPurchaseSeasonPass(Callback<> action) { openPurchaseSeasonPass_ = std::move(action); }
  // Takes whether to spare the player the ad, and what to run once it is over.
  void RegisterOnNeedPlayAds(Callback<bool, Callback<>> action) { playAds_ = std::move(action); }
  void RegisterOnNeedOpenHeroDetail(Callback<int, Callback<>> action);

 private:
  void ShowChestDetail_(int slotId);
  ChestInfoActions ActionsOf_(int slotId);

  Inject<ChestSettingHandler> slots_;
  Inject<ChestActionHandler> actions_;
  Inject<GetChestSlotInfoModel> model_;
  Inject<GetSeasonPassInfoProtocolModel> seasonPass_;
  Inject<ChestView> row_;
  Inject<ChestInfoDataBuilder> infos_;
  Inject<ChestInfoDialogPresenter> dialog_;
  Inject<MiniChestInfoPresenter> miniInfo_;
  Inject<ChestParser> chests_;
  Inject<GameSoundPlayer> sounds_;
  std::array<bool, kChestSlotCount> heldBeforeBattle_{};
  Callback<> openPurchaseSeasonPass_;
  Callback<bool, Callback<>> playAds_;
};

}  // namespace zandrel
