// The bookkeeping of rewarded ads, and a sample page with its gift code.
#include "devserver/app/system_define.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "net/protocols/account/ads.h"
#include "net/protocols/rewards/gifts.h"

namespace zandrel::devserver {

namespace {

constexpr const char* kGiftCode = "THANKYOU";
constexpr int kGiftDiamonds = 50;

// The survey link ends in the same text as kGiftCode, so a new code has to be written in both
// places.
constexpr const char* kWelcomePage = R"(<html><head><title>Zandrel</title></head><body>
<h1>Welcome to Zandrel</h1>
<p>Arrange thirteen cards, lead thirteen heroes, and climb the arena.</p>
<a href="action://Redirect;Store">Visit the store</a>
<a href="action://Redirect;Questionnaire;https//example.com/survey;THANKYOU">Tell us what you think</a>
<a href="video://https//example.com/trailer">Watch the trailer</a>
</body></html>)";

// HourTime is when the current hour's count began and LastTime is when the last ad was granted.
// Both start at the epoch, so a new account's first request passes both time checks.
struct WatchedAds {
  int Count = 0;
  DateTime LastTime = DateTime::UnixEpoch();
  DateTime HourTime = DateTime::UnixEpoch();
  RECORD(Count, LastTime, HourTime)
};

struct GiftCodes {
  bool IsRedeemed = false;
  RECORD(IsRedeemed)
};

GetPlayerAdsInfoResultPackage GetPlayerAdsInfo(Account& account) {
  const WatchedAds& ads = account.State<WatchedAds>();
  return {.DownloadCount = ads.Count, .LastTime = TimeText(ads.LastTime), .HourTime = TimeText(ads.HourTime)};
}

GetAdsEnableDownloadResultPackage GetAdsEnableDownload(Account& account) {
  WatchedAds& ads = account.State<WatchedAds>();
  const DateTime now = account.Now();
  // The hour starts with a request, not on the clock: one that begins at 10:20 runs until 11:20.
  // Starting a new one sets Count back to 0 but carries LastTime over, so the minute between two
  // ads holds across the change.
  if (now >= ads.HourTime.AddHours(1)) ads = {.LastTime = ads.LastTime, .HourTime = now};
  // A request that is refused here neither adds to Count nor restarts the minute.
  if (ads.Count >= SystemDefine().AdsDefine.PerHourLookTimes || now < ads.LastTime.AddMinutes(1)) throw Refusal();
  ++ads.Count;
  ads.LastTime = now;
  return GetPlayerAdsInfo(account);
}

ExchangeGiftCardResultPackage ExchangeGiftCard(Account& account, const ExchangeGiftCardPackage& request) {
  // The order matters. A wrong code ends the test before std::exchange runs, so it doesn't use up
  // the gift; the right code marks it redeemed and reads the former value in one step, which
  // refuses the second attempt.
  if (request.Code != kGiftCode || std::exchange(account.State<GiftCodes>().IsRedeemed, true)) throw Refusal();
  account.State<Wallet>().Add(CurrencyType::Diamond, kGiftDiamonds);
  // Describes the award for the client; the wallet has been credited above.
  const AwardDefine diamonds{.AwardType = static_cast<int>(CommonAwardType::Diamond), .AwardNumber = kGiftDiamonds};
  return {.PlayerID = account.Id(),
          .Code = request.Code,
          .AppliedAwards = {{.AwardType = diamonds.Type(), .Awards = {diamonds}}}};
}

const Feature kAppServices([](Routes& routes) {
  routes.On<GetPlayerAdsInfoCommand>(GetPlayerAdsInfo);
  routes.On<GetAdsEnableDownloadCommand>(GetAdsEnableDownload);
  // The call's line in the server's log is all the record that a failure needs here.
  routes.On<LogPlayerAdsErrorCommand>([](Account&) { return ResultAnswer{}; });
  routes.On<ExchangeGiftCardCommand>(ExchangeGiftCard);
  routes.OnDownload("welcome", [](Realm&, const std::string&) { return std::string(kWelcomePage); });
});

}  // namespace

}  // namespace zandrel::devserver
