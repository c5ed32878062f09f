/*
 * Binds six types in the kernel, so that code which injects them, as the claim performances do
 * with `CommonAwardObserver`, can get them.
 */
#include "rewards/award_module.h"

#include "chat/model/emoticon_setting_table.h"
#include "framework/inject/kernel.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_content.h"

namespace zandrel {

void AwardModule(Kernel& kernel) {
  kernel.BindEach<DefaultAwardFrameSetting, DefaultIconSetting, EmoticonSettingTable>();
  kernel.Bind<CommonAwardContentDataProcessor>();
  kernel.BindEach<CommonAwardObserver, ClaimAwardContentInstanter>();
}

}  // namespace zandrel
