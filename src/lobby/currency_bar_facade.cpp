/*
 * Compares what the screen shows with what the account owns, and closes the gap at once or with a
 * flight of icons. Shown amounts come from the presenter and owned ones from the parser; CatchUp_
 * copies the second over the first. A flight leaves two delayed steps in eventInvoker_, so
 * OnUpdate must keep running for the bar's number to hide, catch up and come back.
 */
#include "lobby/currency_bar_facade.h"

#include "app/model/currencies.h"
#include "lobby/currency_bar_presenter.h"
#include "rewards/widgets/flying_resources.h"

namespace zandrel {
namespace {

struct FlyingCurrency {
  FlyingResourceType Flight;
  CurrencyType Type;
};

// The refreshes walk these rows in order. PerformFlyAnim finds a row by its Flight, and passes
// over a request that has none.
constexpr std::array<FlyingCurrency, 10> kCurrencies{{
    {FlyingResourceType::Credit, CurrencyType::Credit},
    {FlyingResourceType::Diamond, CurrencyType::Diamond},
    {FlyingResourceType::Materia, CurrencyType::Materia},
    {FlyingResourceType::HonorCoin, CurrencyType::HonorCoin},
    {FlyingResourceType::SkinCoin, CurrencyType::SkinCoin},
    {FlyingResourceType::EventCoin, CurrencyType::EventCoin},
    {FlyingResourceType::EventCoin2, CurrencyType::EventCoin2},
    {FlyingResourceType::Voucher, CurrencyType::Voucher},
    {FlyingResourceType::EvoCoin, CurrencyType::EvoCoin},
    {FlyingResourceType::CountryEventCoin, CurrencyType::CountryEventCoin},
}};

}  // namespace

void CurrencyBarFacade::Show() { bar_->Show(); }

void CurrencyBarFacade::Hide() { bar_->Hide(); }

void CurrencyBarFacade::SetCurrency(CurrencyType type, int amount) { bar_->SetCurrency(type, amount); }

void CurrencyBarFacade::RegisterOnStoreCurrencyShown(Callback<CurrencyType, int> action) {
  bar_->RegisterOnStoreCurrencyShown(std::move(action));
}

int CurrencyBarFacade::Shown_(CurrencyType type) const { return bar_->GetCurrentDisplayCurrency(type); }

void CurrencyBarFacade::SetUp() {
  Inject<UpdateCurrencyDisplayQueueCommand>()->RegisterOnCurrencyUpdateEvent([this] { RefreshCurrencyWhenSpend(); });
  RefreshCurrencyDirectly();
  Show();
}

void CurrencyBarFacade::RefreshCurrencyDirectly() {
  using enum CurrencyType;
  for (const CurrencyType type : {Credit, Diamond, Materia, HonorCoin}) CatchUp_(type);
}

void CurrencyBarFacade::RefreshCurrencyWithFlyAnim(FlightEnd end) {
  bool anyDiffered = false;
  for (const auto& [flight, type] : kCurrencies) {
    // Losses count here too, though they fly nothing. The callback below runs once the flights
    // have been started, not when they land.
    anyDiffered |= Shown_(type) != Owned_(type);
    PlayAddCurrencyAnim_(flight, type, Shown_(type), end);
  }
  if (anyDiffered) onRefreshWithFlyAnim_();
}

void CurrencyBarFacade::RefreshCurrencyWhenSpend() {
  for (const FlyingCurrency& currency : kCurrencies) {
    // Shown 300 and owned 250 drops to 250 at once; owned 400 is left for a flight.
    if (Owned_(currency.Type) < Shown_(currency.Type)) CatchUp_(currency.Type);
  }
}

void CurrencyBarFacade::PerformFlyAnim(const std::vector<FlyCurrencyRequest>& requests) {
  // The start is read before CatchUp_ overwrites it; the other way round it would equal the target
  // and nothing would fly.
  PlayAddCurrencyAnim_(FlyingResourceType::EventCoin, CurrencyType::EventCoin, Shown_(CurrencyType::EventCoin));
  CatchUp_(CurrencyType::EventCoin);
  for (const FlyCurrencyRequest& request : requests) {
    const FlyingCurrency* currency = FindBy(kCurrencies, &FlyingCurrency::Flight, request.Type);
    // Event coins were dealt with above, so a request must not fly them twice. For the others,
    // owning 500 after a gain of 80 starts the flight at 420, and owning 50 after a gain of 80
    // starts it at 0 instead of -30.
    if (!currency || currency->Type == CurrencyType::EventCoin || request.AddAmount <= 0) continue;
    // What went over a cap was never added.
    PlayAddCurrencyAnim_(request.Type, currency->Type,
                         std::max(Owned_(currency->Type), request.AddAmount) - request.AddAmount);
    CatchUp_(currency->Type);
  }
}

int CurrencyBarFacade::Owned_(CurrencyType type) const { return currencies_->GetCurrencyAmount(type); }

// The flight's own counter stands in for the bar's number while it counts.
void CurrencyBarFacade::PlayAddCurrencyAnim_(FlyingResourceType flight, CurrencyType type, int from, FlightEnd end) {
  const int target = Owned_(type);
  if (from >= target) return;
  PerformFlyingResourceView& view = flights_->View();
  // The gap is taken in double, so the subtraction cannot overflow an int.
  view.PlayFlyingResource({.NeedAppearSlotAnim = true,
                           .ResourceType = flight,
                           .StartNumber = from,
                           .TargetNumber = target,
                           .FlyItemAmount = ToInt(static_cast<double>(target) - from),
                           .LimitNumber = currencies_->GetCurrencyLimit(type),
                           .BelowHeader = end == FlightEnd::BelowHeader});
  // On arrival the bar's number hides and the balance is read afresh, so a change made during the
  // flight is included; the second step brings the number back.
  eventInvoker_.Invoke(
      [this, type] {
        bar_->SetCurrencyNumberActive(type, false);
        CatchUp_(type);
      },
      view.GetArriveTargetPassingTime(flight));
  eventInvoker_.Invoke([this, type] { bar_->SetCurrencyNumberActive(type, true); },
                       view.GetResourceFlyEndPassingTime(flight));
}

}  // namespace zandrel
