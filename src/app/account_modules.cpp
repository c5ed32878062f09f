#include "app/account_modules.h"

#include "app/game_time_facade.h"
#include "app/logout_observer.h"
#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/auth_code_generator.h"
#include "app/model/currency_caps.h"
#include "app/model/device_id.h"
#include "app/model/game_clock.h"
#include "app/model/game_version.h"
#include "app/model/time_unit_parser.h"
#include "framework/inject/kernel.h"
#include "net/protocol_hooks.h"

namespace zandrel {

void AccountDataModule(Kernel& kernel) {
  kernel.BindEach<AccountInfo, DeviceIDParser, AuthCodeGenerator>();
  kernel.BindEach<RecordLoginAccountTool, AccountInfoCommandHandler>();
  kernel.BindEach<CurrencyDefineProtocolModel, CurrencyDefineParser>();
  kernel.Get<ProtocolHooks>().PlayerId = [&kernel] { return kernel.Get<AccountInfo>().PlayerId(); };
  kernel.Get<ProtocolHooks>().BuildNumber = GameVersionGetter::GetSVNNumber;
}

void TimeModule(Kernel& kernel) {
  kernel.BindEach<GameDateTimeRegulator, TimeUnitParser, GameTimeFacade, LogoutObserver>();
  kernel.Get<ProtocolHooks>().ServerTime = [&kernel] {
    return kernel.Get<GameDateTimeRegulator>().GetAccuracyServerTime();
  };
}

}  // namespace zandrel
