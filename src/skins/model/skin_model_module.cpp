/*
 * Binds the skin models and lookups into the kernel and hooks them into the creation of an
 * account's default data; the battle skins and the skin store are set up separately.
 */
#include "skins/model/skin_model_module.h"

#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "net/unheard_writes.h"
#include "skins/model/player_skins.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_steps.h"
#include "skins/model/skin_store.h"

namespace zandrel {

void SkinModelModule(Kernel& kernel) {
  kernel.BindEach<PokerSkinLocalModel, PokerSkinTipsTxtModel, PokerCardPreviewIconSettingTable, PokerSkinBuilder>();
  kernel.BindEach<SkillBoardSkinLocalModel, SkillBoardSkinTipsTxtModel, SkillBoardSkinSettingTable,
                  SkillBoardSkinParser>();
  // The models are fetched when the callback runs, not here. It holds the kernel by reference, so
  // the kernel must outlive the registration.
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<PokerSkinTipsTxtModel>().WriteDefaultData();
    kernel.Get<SkillBoardSkinTipsTxtModel>().WriteDefaultData();
  });

  kernel.Get<UnheardWrites>().AddAwardReads(UnheardReads::Of<GetBattleSkinInfoQueueCommand>());
}

void SkinStoreModelModule(Kernel& kernel) {
  kernel.BindEach<GetSkinStoreDefineProtocolModel, SeenSkinTxtModel, SkinStoreParser>();
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] { kernel.Get<SeenSkinTxtModel>().WriteDefaultData(); });
}

}  // namespace zandrel
