// The outside services that show a screen of their own: sign-in, the store and rewarded ads. With --sandbox each is a
// sheet on which the player picks the outcome; without it each is unavailable.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "net/protocols/common/bind_account_type.h"

namespace zandrel {

class ISignInService {
 public:
  virtual ~ISignInService() = default;
  // Hears the service's user id, which is empty if the sign-in failed or was cancelled.
  virtual void Authenticate(BindAccountType service, Callback<const std::string&> onUserId) = 0;
};

// What the player buys and what it costs, as the game's screen showed them: a platform store's own sheet shows its
// listing of the product instead.
struct StoreListing {
  std::string Title;
  std::string Price;  // With its currency: "USD 4.99".
};

class IStoreService {
 public:
  virtual ~IStoreService() = default;
  // False if there is no store to buy from. The store then hands over, with their product ids, the receipts of the
  // purchases that were paid but never finished, and then calls `onSettled` with the receipts of those that the app
  // server has settled, as a restore does.
  virtual bool Initialize(const std::vector<std::string>& productIds,
                          Callback<const std::string&, const std::string&> onUnfinished,
                          Callback<const std::vector<std::string>&> onSettled) = 0;
  // Asks again for those receipts, as the player's restore does, and then calls `onEnd` with the receipts of the
  // purchases that the store knows to be finished: the app server has settled them.
  virtual void RestorePurchases(Callback<const std::string&, const std::string&> onUnfinished,
                                Callback<const std::vector<std::string>&> onEnd) = 0;
  // A failure's reason is a text key, such as "UserCancelled", or "PaymentPending" for a payment on its way, which the
  // store hands over as the others once it has taken it. Throws for a product that the store doesn't offer.
  virtual void Purchase(const std::string& productId, const StoreListing& listing,
                        Callback<const std::string&> onReceipt, Callback<const std::string&> onFailed) = 0;
  // Whether a payment that the store called pending may still be taken: until it is sure, a handover that leaves it
  // out doesn't say that it was never taken.
  virtual bool IsPaymentOnItsWay() const = 0;
};

struct AdListener {
  Callback<> OnRewarded;
  Callback<int, const std::string&> OnDisplayFailed;  // The service's code and description.
  Callback<> OnClosed;                                // Also after a reward.
};

class IAdService {
 public:
  virtual ~IAdService() = default;
  virtual void Initialize(Callback<bool> onEnd) = 0;
  virtual bool IsAdReady() const = 0;
  virtual void LoadAd(Callback<bool> onEnd) = 0;
  virtual void ShowAd(const AdListener& listener) = 0;
};

}  // namespace zandrel
