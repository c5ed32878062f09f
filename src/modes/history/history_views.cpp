/*
 * Copies prepared battle infos into widgets. The list hands each info to a row, the detail hands
 * one half of its info to each side view, and a side fills its own hero slots. What a click does
 * arrives as a callback inside the info, so these views settle only what is drawn, shown or
 * greyed.
 */
#include "modes/history/history_views.h"

#include "framework/text/format.h"

namespace zandrel {

void BattleHistoryContentView::SetContent(const BattleHistoryMainViewInfo& info) {
  battleMode_->SetText(info.BattleModeName);
  trophy_->SetText(info.CurGameTrophy);
  selfName_->SetLiteralText(info.SelfName);
  selfTrophy_->SetText(Format("{0}", info.SelfTrophy));
  oppoName_->SetLiteralText(info.OpponentName);
  oppoTrophy_->SetText(Format("{0}", info.OppoTrophy));
  gameTime_->SetText(info.InsertTime);
  // A draw shows neither.
  winTextObj_->SetActive(info.Result == BattleResultType::Win);
  winFrameObj_->SetActive(info.Result == BattleResultType::Win);
  loseTextObj_->SetActive(info.Result == BattleResultType::Lose);
  loseFrameObj_->SetActive(info.Result == BattleResultType::Lose);
  // These follow the game mode alone and not the result, so a draw in a normal game still shows
  // them.
  for (const Handle<Object>& trophy : trophyObjs_) trophy->SetActive(info.GameMode == GameMode::NormalGame);
  detailBtn_->RegisterOnClick(info.OpenDetailInfo);
}

void BattleHistoryView::OpenPanel(const std::vector<BattleHistoryMainViewInfo>& rows) {
  hasNoContentMsg_->SetActive(rows.empty());
  rows_.Show(rows, [](BattleHistoryContentView& row, const BattleHistoryMainViewInfo& info) { row.SetContent(info); });
  Show();
}

void BattleHistoryView::ClosePanel() {
  rows_.Clear();
  Hide();
}

void BattleHistoryHeroView::SetContent(const BattleHistoryHeroContent& data) {
  frame_->SetSprite(data.FrameIcon);
  icon_->SetSprite(data.AwardIcon);
  lv_->SetText(data.AwardMessage);
  // Level 0 hides the icon and ends here, so the frame and the form below are set only where there
  // is an icon to see.
  evoIcon_->GetObject().SetActive(data.EvoLv != 0);
  if (data.EvoLv == 0) return;
  evoIcon_->SetFrame(data.TransStateFrame);
  // The level reaches the icon only in the Evolve state: EvoLv 2 with Evolve calls SetEvo(2),
  // while EvoLv 2 with another state calls SetNormal.
  data.TransState == HeroTransState::Evolve ? evoIcon_->SetEvo(data.EvoLv) : evoIcon_->SetNormal();
}

void BattleHistoryDetailSideView::SetContent(const BattleHistoryDetailInfo& info) {
  name_->SetLiteralText(info.Name);
  arcaneIcon_->SetSprite(info.Arcane.AwardIcon);
  arcaneLevel_->SetText(info.Arcane.AwardMessage);
  arcaneButton_->RegisterOnClick(info.OnClickArcane);
  masteryButton_->RegisterOnClick(info.OnClickMastery);
  heroes_.Show(info.Hero, [&info](BattleHistoryHeroView& slot, const BattleHistoryHeroContent& hero, int index) {
    slot.SetContent(hero);
    // The callback is picked by the slot's index, so OnClickHero must keep the order of Hero.
    slot.RegisterOnClickButton(At(info.OnClickHero, index));
  });
}

void BattleHistoryDetailView::SetUpHook_() {
  closeButton_->RegisterOnClick({this, &BattleHistoryDetailView::Hide});
  Hide();
}

void BattleHistoryDetailView::SetContent(const BattleHistoryDetailViewInfo& info) {
  battleRoomId_->SetText(info.BattleRoomIdText);
  selfDetail_->SetContent(info.Self);
  oppoDetail_->SetContent(info.Oppo);
  copyButton_->RegisterOnClick(info.OnCopyDeckEvent);
  copyButton_->SetButtonEnabled(info.CanCopyDeck);
  cannotCopy_->SetActive(!info.CanCopyDeck);
  // Shown last, when both sides and the copy button already hold the new battle.
  Show();
}

REGISTER_VIEW(BattleHistoryContentView)
REGISTER_VIEW(BattleHistoryView)
REGISTER_VIEW(BattleHistoryHeroView)
REGISTER_VIEW(BattleHistoryDetailSideView)
REGISTER_VIEW(BattleHistoryDetailView)

}  // namespace zandrel
