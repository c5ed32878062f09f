#include "heroes/evo_intro_facade.h"

#include <algorithm>

#include "framework/files/files.h"
#include "heroes/growth/evo_intro.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {

void EvoIntroLocalTxtModel::LoadFile() {
  if (const std::optional<EvoIntroData> saved = file_.TryLoad()) {
    data_ = *saved;
  } else {
    // Where it can't be made anew, as another user's damaged file, which is left as it is, Can't Save tells it, and
    // what was found is read all the same.
    try {
      SaveFile(std::ranges::any_of(heroes_->GetAllHeroStates(), [](const HeroState& hero) { return hero.EvoLv > 0; }));
    } catch (const SaveError&) {
    }
  }
}

void EvoIntroLocalTxtModel::SaveFile(bool isEvoIntroShowed) {
  data_ = {isEvoIntroShowed};
  file_.Save(data_);
}

void EvoIntroFacade::OpenEvoIntroIfNeed() {
  const std::vector<NotifyData> notices = notices_->GetHeroEvoIntroNotifies();
  if (flag_->IsEvoIntroShowed() || notices.empty()) return;
  dismissNotification_->Send(EpochsOf(notices));
  Open(true);
  flag_->SaveFile(true);
}

void EvoIntroFacade::UpdateNotificationIfNeed() {
  if (flag_->IsEvoIntroShowed()) return;
  getNotification_->RegisterOnEndOfExecuted({});
  getNotification_->Execute();
}

void EvoIntroFacade::Open(bool isForceTutorial) { presenter_->Open(isForceTutorial); }
void EvoIntroFacade::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

}  // namespace zandrel
