/*
 * Shows one page of ids on a fixed row of cells, and reports the id that is tapped. The presenter
 * fills the model from the owned emoticons, sets what a tap does and then shows the pages. A turn
 * changes the model and redraws from it, so the view keeps no page number.
 */
#include "chat/widgets/chat_picker.h"

#include "chat/model/emoticon_setting_table.h"
#include "engine/widgets/image.h"

namespace zandrel {

void EmoticonTemplateView::PlayEmoticon() {
  if (animator_->IsRunning()) animator_->Play("Play");
}

void ChatPagesView::ShowPages(ChatPagesModel& pages, Callback<Object&, int> fill) {
  pages_ = &pages;
  fill_ = std::move(fill);
  for (UIButtonView* arrow : {&*first_, &*previous_, &*next_, &*last_})
    arrow->SetVisible(pages.GetTotalPageAmount() > 1);
  Refresh_();
}

void ChatPagesView::SetUpHook_() {
  first_->RegisterOnClick([this] { Turn_(&ChatPagesModel::GoToFirstPage); });
  previous_->RegisterOnClick([this] { Turn_(&ChatPagesModel::GoToPreviousPage); });
  next_->RegisterOnClick([this] { Turn_(&ChatPagesModel::GoToNextPage); });
  last_->RegisterOnClick([this] { Turn_(&ChatPagesModel::GoToLastPage); });
}

void ChatPagesView::Turn_(void (ChatPagesModel::*turn)()) {
  (pages_->*turn)();
  Refresh_();
}

void ChatPagesView::Refresh_() {
  const std::vector<int>& ids = pages_->GetCurrentPageIds();
  for (int index = 0; index < Count(cells_); ++index) {
    UIButtonView& cell = cells_[index];
    cell.SetVisible(HasIndex(ids, index));
    // With 8 cells and 3 ids, cells 3 to 7 are hidden and have no id to read.
    if (!HasIndex(ids, index)) continue;
    fill_(cell.GetObject(), ids[index]);
    // The id is held by value, as the page it came from may change. onSelect_ is read only at the
    // tap, so a handler registered later reaches cells already drawn.
    cell.RegisterOnClick([this, id = ids[index]] { onSelect_(id); });
  }
  pageText_->SetText(pages_->GetCurrentPageText());
}

void SelectChatContentViewBase::SetUpHook_() {
  cancel_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void SelectChatContentPresenter::OpenPanel(SelectChatContentViewBase& view, Callback<int> onSelect) {
  pages_->Initialize(emoticons_->GetPlayerAppliedEmoticons(), emoticons_->GetPlayerEmoticonsInBag());
  ChatPagesView& panel = view.SelectChatEmoticonPanel();
  panel.RegisterOnSelectChatContentEvent([&view, onSelect = std::move(onSelect)](int id) {
    view.Hide();
    onSelect(id);
  });
  panel.ShowPages(*pages_, [this](Object& cell, int id) {
    cell.GetInChildren<Image>()->SetSprite(settings_->GetPreviewEmoticon(id));
  });
  view.Show();
}

}  // namespace zandrel
