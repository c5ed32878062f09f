/*
 * Loads the mastery panel, fills it from the shared table and spends talent points there. Opening
 * sets the table up anew and then draws from it; each point spent changes the table first and the
 * talents are drawn again, so the table and not the view holds the state. Closing only hides the
 * panel, which leaves the edited set in the table to be read.
 */
#include "boosts/mastery/mastery_presenters.h"

#include "boosts/mastery/mastery_views.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void MasterySummaryPresenter::OpenPanel(int playerLevel, std::string_view masterySet) {
  // The lines are computed before the load begins, so `masterySet`, which is only a view of a
  // string, needn't outlive this call.
  view_->Load([this, lines = parser_->Summarize(masterySet, playerLevel)] { view_->View().Open(lines); });
}

void MasteryPresenter::OpenPanel(MasteryPanelRequest request) {
  view_->Load([this, request = std::move(request)] {
    // The definitions go in first, then the deck's points. Drawing comes last because it reads the
    // finished table.
    table_->SetMasteryTableData(parser_->BuildMasteryTableDataFromDefineTable());
    table_->InitializeData(request.DeckID, request.PlayerLevel, ParseMasterySet(request.MasterySet));
    view_->View().Open();
    DrawFrame_(view_->View(), request);
    DrawTalents_();
  });
}

void MasteryPresenter::ClosePanel() { view_->View().Hide(); }

void MasteryPresenter::DrawFrame_(MasteryView& view, const MasteryPanelRequest& request) {
  view.CloseButton->RegisterOnClick(request.OnClose);
  view.SummaryButton->RegisterOnClick([this] {
    // Read at the tap, so the summary counts the points spent since the panel opened.
    const MasteryTableData& table = table_->GetTableData();
    summary_->OpenPanel(table.TotalPoint, MasteryParser::BuildMasteryTableToStringFormat(table));
  });
  view.TeamNumber->SetDeck(request.ShowsDeckNumber, parser_->GetCurrentDisplayDeckID());
  const ExpData exp = player_->GetPlayerExpData();
  view.ExpAmount->SetFillAmount(exp.Progress);
  view.ExpValue->SetText(exp.Description);
}

void MasteryPresenter::DrawTalents_() {
  MasteryView& view = view_->View();
  view.RemainPointAmount->SetText(ToText(table_->GetTableData().RemainPoint));
  view.Groups.Show(table_->GetTableData().GroupDatas, [this](MasteryGroupSlotView& row, const MasteryGroupData& group) {
    // A group can be closed without being locked, as when its points have run out. It then gets an
    // empty text and is dimmed without a lock.
    row.SetState(group.CanBeSet, table_->IsGroupLock(group.GroupID)
                                     ? texts_->GetTextByKey("TalentUnlockPlayerLevel", group.UnLockLevel)
                                     : "");
    row.Talents.Show(group.MasteryDatas,
                     [this](MasterySlotView& slot, const MasteryData& talent) { FillTalent_(slot, talent); });
  });
}

void MasteryPresenter::FillTalent_(MasterySlotView& slot, const MasteryData& talent) {
  slot.SetTalent(talent);
  slot.AddPointButton->RegisterOnClick([this, &slot, groupId = talent.GroupID, index = talent.MasteryInex] {
    if (!SpendPoint_(groupId, index)) return;
    // Draws all talents, not just this one, since the remaining points change too and a point may
    // have moved from elsewhere.
    DrawTalents_();
    slot.PlayGain();
  });
  slot.DetailButton->RegisterOnClick([this, &slot, text = FormatEffectValues(talent.Description, talent.EffectValues)] {
    view_->View().DisplayInfo(slot, text);
  });
}

bool MasteryPresenter::SpendPoint_(int groupId, int index) {
  if (!table_->GroupCanBeSet(groupId)) {
    ShowTip_(table_->IsGroupLock(groupId) ? "TalentPointsUsedTurnOn" : "TalentRunOutPoints");
    return false;
  }
  // Refuses without a tip: the slot's own text already reads, say, 5/5.
  if (table_->MasteryIsMaxLevel(groupId, index)) return false;
  if (table_->HaveRemainPoint() && !table_->GroupPointIsFull(groupId, index)) {
    table_->AddMasteryPoint(groupId, index);
    return true;
  }
  // Reached when no free point is left or the group's points are full, so a point can only be
  // moved.
  if (table_->HaveNoPointCanTransfer(groupId, index)) {
    ShowTip_("TalentInsufficient");
    return false;
  }
  table_->TransferMasteryPoint(groupId, index);
  return true;
}

void MasteryPresenter::ShowTip_(const char* key) { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key}); }

}  // namespace zandrel
