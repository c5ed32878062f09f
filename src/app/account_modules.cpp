#include "app/account_modules.h"

#include "app/game_time_facade.h"
#include "app/logout_observer.h"
#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/model/auth_code_generator.h"
#include "app/model/currency_caps.h"
#include "app/model/device_id.h"
#include "app/model/game_clock.h"
#include "app/model/game_version.h"
#include "app/model/time_unit_parser.h"
#include "framework/inject/kernel.h"
#include "framework/text/strings.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/defines.h"
#include "net/protocols/account/login.h"
#include "net/unheard_writes.h"

namespace zandrel {

void AccountDataModule(Kernel& kernel) {
  kernel.BindEach<AccountInfo, DeviceIDParser, AuthCodeGenerator>();
  kernel.BindEach<RecordLoginAccountTool, AccountInfoCommandHandler>();
  kernel.BindEach<CurrencyDefineProtocolModel, CurrencyDefineParser>();
  kernel.Get<ProtocolHooks>().PlayerId = [&kernel] { return kernel.Get<AccountInfo>().PlayerId(); };
  kernel.Get<ProtocolHooks>().BuildNumber = GameVersionGetter::GetSVNNumber;

  // What the start sends as it signs in, and the settings' sign-ins: none shows on a screen until the next start reads
  // it again, and each that must be done is sent again until it is answered.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.NameUnseen<CreateAccountCommand, LoginWithUserIdCommand>(
      "the start signs in before any screen shows the account, and signs in anew when the player tries again");
  unheard.NameUnseen<UpdatePlayerClientVersionProtocolCommand, UpdateDeviceInfoCommand>(
      "a record of the game's version and the device's token, which no screen shows");
  unheard.NameUnseen<UpdatePlayerLangCommand>(
      "the language of the server's texts, sent again until it is answered; the game shows its own choice");
  unheard.NameUnseen<SetClientDefineStateCommand>("which tables the game holds, which the next start compares again");
  unheard.NameUnseen<RevokeAccountCommand>(
      "the settings show an account removed only once the server has answered; the player tries again otherwise");

  // What an award, or a price, may change of the player's own.
  unheard.AddAwardReads(UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetMasterInfoQueueCommand>());
  // Each balance apart (`BalanceKey`), so that a write spending one holds none that spends another; the player's level
  // and name.
  unheard.Entity(
      "balance",
      [&kernel](std::string_view id) {
        const AccountInfo& account = kernel.Get<AccountInfo>();
        const auto type = static_cast<CurrencyType>(TryParseInt(id).value_or(-1));
        std::string value = std::to_string(account.GetCurrentCurrency(type));
        if (type == CurrencyType::Diamond) value += "+" + std::to_string(account.CurrentPaidDiamonds);
        return value;
      },
      UnheardReads::Of<GetPlayerCurrencyQueueCommand>());
  unheard.Entity(
      "level",
      [&kernel](std::string_view) {
        const AccountInfo& account = kernel.Get<AccountInfo>();
        return std::to_string(account.PlayerLv) + "/" + std::to_string(account.Exp);
      },
      UnheardReads::Of<GetMasterInfoQueueCommand>());
  unheard.Entity(
      "name",
      [&kernel](std::string_view) {
        const AccountInfo& account = kernel.Get<AccountInfo>();
        return account.Name + "/" + std::to_string(account.ModifyCount);
      },
      UnheardReads::Of<GetPlayerNameQueueCommand>());
}

void TimeModule(Kernel& kernel) {
  kernel.BindEach<GameDateTimeRegulator, TimeUnitParser, GameTimeFacade, LogoutObserver>();
  kernel.Get<ProtocolHooks>().ServerTime = [&kernel] {
    return kernel.Get<GameDateTimeRegulator>().GetAccuracyServerTime();
  };
}

}  // namespace zandrel
