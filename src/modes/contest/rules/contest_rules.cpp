/*
 * Runs the contest's rule dialogs. Each presenter loads its view and, once that is ready, wires
 * the close button, shows the view and fills its list from a builder or table; closing clears the
 * list and hides the view. ContestBattleLvRuleHandler links the dialogs: a click in a level's row
 * carries that level's number to the reward or trophy presenter, which looks up its own data by
 * it.
 */
#include "modes/contest/rules/contest_rules.h"

#include "engine/widgets/image.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleLvRuleContentView)
REGISTER_VIEW(ContestBattleLvRuleView)
REGISTER_VIEW(ContestBattleRewardRuleView)
REGISTER_VIEW(ContestBattleTrophyRuleContentView)
REGISTER_VIEW(ContestBattleTrophyRuleColumnView)
REGISTER_VIEW(ContestBattleTrophyRuleView)

void LocalizationContestBattleRuleTable::LoadLocalization(const std::string& fileName) {
  // Further cells of a line are ignored, so a plain comma inside a rule would cut it short; it has
  // to be written in its escaped form.
  Load(fileName, [](const CsvRow& row) { return row.EscapedText(0); });
}

void ContestBattleRulePresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleRuleView& view = view_->View();
    view.SetLanguageData({texts_->GetTextByKey("LobbyGamePlay")});
    view.RegisterOnClosePanelButtonClick({this, &ContestBattleRulePresenter::ClosePanel});
    const std::vector<std::string> rules = rules_->GetRules();
    // The callback owns a copy of the rules, because it stays registered with the view after this
    // lambda has returned and a reference would dangle.
    view.RegisterOnNeedSetContentData(
        [rules](ContestBattleRuleContentView& row, int index) { row.SetRule(At(rules, index)); });
    view.Show();
    // Passes only the number of rows. The rows get their text through the callback above, which
    // therefore has to be registered first.
    view.SetData({Count(rules)});
  });
}

void ContestBattleRulePresenter::ClosePanel() {
  // A repeated close ends here, before it clears and hides the view a second time.
  if (!IsPanelShown(*view_)) return;
  view_->View().DestroyAllRules();
  view_->View().Hide();
}

ContestBattleLvRuleContentViewData ContestBattleLvRuleBuilder::BuildContentViewData(int index) const {
  // index is a position in the award definitions, not a level number; the level is read from the
  // entry found there and used for the icon and name.
  const ContestBattleRankingAwardDefine& set = awards_->GetRankingAwardDefineByIndex(index);
  return {.ContestLv = set.ContestLv,
          .ContestLvViewData = levels_->GetContestLvData(set.ContestLv),
          .RequiredTrophies = set.Trophies,
          .Reward = texts_->GetTextByKey("Reward"),
          .TrophyRule = texts_->GetTextByKey("RankedMatchTrophyRules")};
}

void ContestBattleLvRuleContentView::SetData(const ContestBattleLvRuleContentViewData& data) {
  icon_->SetSprite(data.ContestLvViewData.Icon);
  name_->SetText(data.ContestLvViewData.ContestLv);
  // The requirement is a minimum: 1200 is shown as "1200+".
  trophies_->SetText(Format("{0}+", data.RequiredTrophies));
  rewardText_->SetText(data.Reward);
  trophyRuleText_->SetText(data.TrophyRule);
}

void ContestBattleLvRulePresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleLvRuleView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleLvRulePresenter::ClosePanel});
    view.Trophies->SetText(ToText(builder_->GetTrophies()));
    view.Show();
    view.Levels.Show(builder_->GetContentAmount(), [this](ContestBattleLvRuleContentView& row, int index) {
      const ContestBattleLvRuleContentViewData data = builder_->BuildContentViewData(index);
      // Captures the level by value, since data is local to this row callback and is gone by the
      // time of a click.
      row.RegisterOnRewardButtonClick([this, level = data.ContestLv] { onNeedOpenRewardRule_(level); });
      row.RegisterOnTrophyRuleButtonClick([this, level = data.ContestLv] { onNeedOpenTrophyRule_(level); });
      row.SetData(data);
    });
  });
}

void ContestBattleLvRulePresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  view_->View().Levels.Clear();
  view_->View().Hide();
}

void ContestBattleRewardRulePresenter::OpenPanel(int contestLv) {
  view_->Load([this, contestLv] {
    ContestBattleRewardRuleView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleRewardRulePresenter::ClosePanel});
    const ContestBattleLvViewData level = levels_->GetContestLvData(contestLv);
    view.Icon->SetSprite(level.Icon);
    view.Name->SetText(level.ContestLv);
    view.Show();
    const ContestBattleRankingAwardDefine set = awards_->GetRankingAwardDefineByContestLv(contestLv);
    // One band for each entry of the level's Awards; with no entries, the dialog shows just the
    // level's icon and name.
    view.Bands.Show(set.Awards, [this](RankingRewardListContentView& band, const RankingAwardDefine& range) {
      band.SetContent(bands_->BuildRankingRewardListContentViewInfo(range), *awardObserver_);
    });
  });
}

void ContestBattleRewardRulePresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  view_->View().Bands.Clear();
  view_->View().Hide();
}

std::vector<ContestBattleTrophyRuleContentViewData> ContestBattleTrophyRuleBuilder::BuildContentViewDatas(
    int contestLv) const {
  std::vector<ContestBattleTrophyRuleContentViewData> rows;
  const std::vector<int> points = points_->GetRankPoints(contestLv);
  // The place isn't stored with the points but follows from their position: points {30, 10, -15}
  // give rows (1, 30), (2, 10) and (3, -15). An empty list gives no rows.
  for (int index = 0; index < Count(points); ++index) rows.push_back({index + 1, points[index]});
  return rows;
}

void ContestBattleTrophyRuleContentView::SetData(const ContestBattleTrophyRuleContentViewData& data) {
  // The layout's number of medals decides which places count as top. With three of them, rank 3
  // lights medals_[2] and hides the number, while rank 4 hides top_ and shows "4".
  const bool isTop = data.Rank >= 1 && data.Rank <= Count(medals_);
  top_->SetActive(isTop);
  for (int medal = 0; medal < Count(medals_); ++medal) medals_[medal].SetActive(medal == data.Rank - 1);
  rank_->GetObject().SetActive(!isTop);
  rank_->SetText(ToText(data.Rank));
  // Zero counts as a gain, for the icons as for the text. A negative number brings its own minus
  // sign, so only the others get a sign put in front.
  plus_->SetActive(data.TrophiesChanged >= 0);
  minus_->SetActive(data.TrophiesChanged < 0);
  change_->SetText(data.TrophiesChanged >= 0 ? Format("+{0}", data.TrophiesChanged) : ToText(data.TrophiesChanged));
}

void ContestBattleTrophyRuleView::SetRows(const std::vector<ContestBattleTrophyRuleContentViewData>& rows) {
  // Rounds up so that a part-filled last column counts: 23 rows give (23 + 9) / 10 = 3 columns, 20
  // rows give 2 and no rows give 0.
  const int columns = (Count(rows) + contentAmountPerColumn_ - 1) / contentAmountPerColumn_;
  // Both lambdas refer to rows and to locals by reference, so they must not be kept beyond this
  // call.
  columns_.Show(columns, [&](ContestBattleTrophyRuleColumnView& column, int columnIndex) {
    const int first = columnIndex * contentAmountPerColumn_;
    // The last column takes what is left: of 23 rows, column 2 starts at row 20 and gets min(10,
    // 3) = 3.
    const int count = std::min(contentAmountPerColumn_, Count(rows) - first);
    column.Rows.Show(count,
                     [&](ContestBattleTrophyRuleContentView& row, int index) { row.SetData(At(rows, first + index)); });
  });
}

void ContestBattleTrophyRulePresenter::OpenPanel(int contestLv) {
  view_->Load([this, contestLv] {
    ContestBattleTrophyRuleView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleTrophyRulePresenter::ClosePanel});
    view.Show();
    const ContestBattleLvViewData level = levels_->GetContestLvData(contestLv);
    view.Icon->SetSprite(level.Icon);
    view.Name->SetText(level.ContestLv);
    view.SetRows(builder_->BuildContentViewDatas(contestLv));
  });
}

void ContestBattleTrophyRulePresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  view_->View().DestroyRows();
  view_->View().Hide();
}

void ContestBattleLvRuleHandler::OpenPanel() {
  // Both targets are set before the dialog opens, so its row buttons work from the first click.
  // Opening again merely replaces them with equal ones.
  levels_->RegisterOnNeedOpenRewardRule([this](int contestLv) { rewards_->OpenPanel(contestLv); });
  levels_->RegisterOnNeedOpenTrophyRule([this](int contestLv) { trophies_->OpenPanel(contestLv); });
  levels_->OpenPanel();
}

}  // namespace zandrel
