// The coin-collection event that the draw games and the event store share: whether it runs, its coin's icon, the lucky
// wheel's draw info, and the small pieces that both wheels show.
#pragma once

#include <string>
#include <vector>

#include "app/model/downloaded_sprites.h"
#include "engine/sprites/sprite.h"
#include "net/protocol_model.h"
#include "net/protocols/modes/coin_event.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;

// Logs "<name> Not Exist" as an Error and throws the same: the carousel hides its pages on it.
[[noreturn]] void ThrowDataNotExist(const std::string& name);

class GetCoinEventInfoProtocolModel : public ProtocolModel<GetCoinEventInfoResultPackage> {
 public:
  bool HasPackage() const { return hasPackage_; }
  void SetPackage(GetCoinEventInfoResultPackage package);
  bool NoEvent() const { return package_.NoEvent; }
  const EventDefine& GetEventDefine() const { return package_.EventDefine; }
  // Empty until an answer names one.
  std::string GetEventBackgroundURL() const { return package_.EventDefine.TitleURL; }
  std::string GetEventCoinURL() const { return GetEventCoinURL(package_); }
  static std::string GetEventCoinURL(const GetCoinEventInfoResultPackage& package) {
    return package.EventDefine.CoinURL;
  }

 private:
  bool hasPackage_ = false;
};

class GetCoinEventInfoQueueCommand : public StoreStep<GetCoinEventInfoCommand, GetCoinEventInfoProtocolModel> {
 public:
  // One listener at a time: the loading's, then the new day's.
  void RegisterOnReceive(Callback<const GetCoinEventInfoResultPackage&> action) {
    RegisterOnReceivePackageEvent(std::move(action));
  }
};

class CoinEventInfoParser {
 public:
  static constexpr bool kAutoBind = true;

  // Both ends of the event's window belong to it.
  bool IsCoinEventActive() const;

 private:
  Inject<GetCoinEventInfoProtocolModel> model_;
  Inject<GameDateTimeRegulator> clock_;
};

// The event's background for a game's panel: `then` gets it, or no sprite when there is none or it can't be fetched.
void FetchEventBackground(GetSpriteQueueCommand& sprites, const std::string& url, Callback<const Sprite&> then);

// Fetches the event again and puts its own coin on every later view of the event coin.
class RefreshCoinEventInfoFacade {
 public:
  static constexpr bool kAutoBind = true;

  void Refresh();
  // For the loading: calls `next` once the icon is in, or could not be.
  void Refresh(Callback<> next);

 private:
  Inject<GetCoinEventInfoQueueCommand> getInfo_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<PlayerCurrencySettingTable> currencies_;
};

class CoinDrawInfoProtocolModel : public ProtocolModel<GetCoinDrawInfoResultPackage> {
 public:
  void SetPackage(GetCoinDrawInfoResultPackage package);
  bool HasPackage() const { return hasPackage_; }
  int GetDrawCost() const { return package_.DrawSpentCoins; }
  int GetSpecialAwardGuarantee() const { return package_.SpecialAwardGuarantee; }
  const std::string& GetEndTime() const { return package_.EndDate; }
  std::vector<float> GetProbabilities() const;
  void CheckIsDataValid() const;

 private:
  bool hasPackage_ = false;
};

struct Colour {
  float R = 1, G = 1, B = 1, A = 1;
  bool operator==(const Colour&) const = default;
};

// A wheel's draw button: its cost, white when the player can pay it and red otherwise.
struct DrawButtonData {
  std::string Cost;
  Colour TextColor;
  bool operator==(const DrawButtonData&) const = default;

  static DrawButtonData For(int cost, int eventCoins);
};

// What a wheel says of a refused draw: coins short (-3), no event (-1), or the code.
std::string DrawRefusalText(const LocalizationTextDefineModel& texts, int result);

// The chance of each slot as its page shows it: three decimals at most, the midpoint to the even digit ("0.062%").
std::string ProbabilityText(float percent);

}  // namespace zandrel
