#include "rewards/award_module.h"

#include "framework/inject/kernel.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_content.h"
#include "rewards/shop_item_builder.h"
#include "social/model/emoticon_setting_table.h"

namespace zandrel {

void AwardModule(Kernel& kernel) {
  kernel.BindEach<DefaultAwardFrameSetting, DefaultIconSetting, EmoticonSettingTable>();
  kernel.BindEach<CommonAwardContentDataProcessor, CommonAwardStoreDataProcessor>();
  kernel.BindEach<CommonAwardObserver, ClaimAwardContentInstanter>();
}

}  // namespace zandrel
