/*
 * Picks the battlefield that fits the entered battle and keeps one instance of it. Initialize
 * drops the old one, and the first Show after that creates the new one, so the battle's mode and
 * area have to be known by then. Later calls to Show just make it visible again.
 */
#include "battle/room/stage/battle_background.h"

#include "battle/model/battle_entry.h"
#include "battle/model/state/player_info.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(BattleBackgroundView)

std::string BattleBackgroundParser::GetCurrentBgObject() const {
  const int areaId = GetAreaId_();
  for (const Fields& area : settings_.List("areas"))
    if (area.Int("id") == areaId) return area.Template("template");
  // Reached by modes without an area, and by an area that the list doesn't hold.
  return settings_.Template("default");
}

int BattleBackgroundParser::GetAreaId_() const {
  if (entry_->CheckIsGuildWarMode()) return playerInfo_->StrongholdState().AreaID;
  if (entry_->CheckIsChallengeMode()) return modes_->ChallengeAreaId(entry_->GetChallengeId());
  return kNoArea;
}

void BattleBackgroundView::Create(std::string_view templateKey) {
  background_ = Instantiate(templateKey, &GetObject());
}

void BattleBackgroundView::Remove() {
  if (background_) background_->Destroy();
  // The emptied handle makes a second Remove harmless.
  background_ = {};
}

void BattleBackgroundView::PlayIntroPlayersAnim() { animator_->Play("ZoomOut"); }

void BattleBackgroundPresenter::Initialize() {
  isCreated_ = false;
  view_->Hide();
  view_->Remove();
}

void BattleBackgroundPresenter::Show() {
  if (!std::exchange(isCreated_, true)) view_->Create(parser_->GetCurrentBgObject());
  if (!view_->IsActive()) view_->Show();
}

}  // namespace zandrel
