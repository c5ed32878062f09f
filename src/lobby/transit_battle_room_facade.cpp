#include "lobby/transit_battle_room_facade.h"

#include "battle/auto_battle_observer.h"
#include "framework/view/game_canvas.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

template <class... CanvasTags>
void SetCanvasesVisible(bool visible) {
  (Inject<GameCanvas, CanvasTags>()->SetVisible(visible), ...);
}

// The camera stays on: the dialog canvases that a battle uses share it.
void SetLobbyVisible(bool visible) {
  SetCanvasesVisible<LobbyStaticCanvasAttr, StorePageCanvasAttr, BagPageCanvasAttr, LobbyPageCanvasAttr,
                     GuildPageCanvasAttr, ChallengePageCanvasAttr>(visible);
  const Inject<CloseOnEnterBattleCanvasContainer> others;
  visible ? others->Open() : others->Close();
}

}  // namespace

void TransitBattleRoomFacade::HideLobbyRoom() {
  // A glide that is frozen half way would leave its touch block over the battle.
  pages_->InitializeCurrentPage();
  pages_->CloseScroll();
  SetLobbyVisible(false);
  model_->SetIsInBattleRoom(true);
}

void TransitBattleRoomFacade::ShowLobbyRoom() {
  pages_->InitializeState();
  pages_->OpenScroll();
  SetLobbyVisible(true);
  model_->SetIsInBattleRoom(false);
  AutoBattleObserver::StartNextBattle();
}

}  // namespace zandrel
