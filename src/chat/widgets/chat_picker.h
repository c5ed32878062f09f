// The paged picker from which the battle's and the guild's chat take an emoticon, and an emoticon in motion.
#pragma once

#include "chat/model/chat_contents.h"
#include "chat/model/emoticons.h"
#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// On each emoticon's display template.
class EmoticonTemplateView : public RectGUIViewBase {
 public:
  void PlayEmoticon();
  float GetAnimDuration() const { return animator_->ClipLength("Play"); }

 private:
  Child<Animator> animator_{this, ""};
};

// Buttons named "cell" and the template "social/chat_pager". It turns the pages itself.
class ChatPagesView : public UIViewBase {
 public:
  // `fill` shows an id on a cell. The model must outlive the view's use.
  void ShowPages(ChatPagesModel& pages, Callback<Object&, int> fill);
  void RegisterOnSelectChatContentEvent(Callback<int> onId) { onSelect_ = std::move(onId); }

 private:
  void SetUpHook_() override;
  void Turn_(void (ChatPagesModel::*turn)());
  void Refresh_();

  Children<UIButtonView> cells_{this, "cell"};
  Child<UIButtonView> first_{this, "first"};
  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> next_{this, "next"};
  Child<UIButtonView> last_{this, "last"};
  Child<UITextView> pageText_{this, "page"};
  ChatPagesModel* pages_ = nullptr;
  Callback<Object&, int> fill_;
  Callback<int> onSelect_;
};

// The template "social/emoticon_picker".
class SelectChatContentViewBase : public UIViewBase {
 public:
  ChatPagesView& SelectChatEmoticonPanel() const { return *emoticons_; }

 protected:
  void SetUpHook_() override;

 private:
  Child<UIButtonView> cancel_{this, "cancel"};
  Child<ChatPagesView> emoticons_{this, "emoticons"};
};

// A chat's presenter keeps one as a field.
class SelectChatContentPresenter {
 public:
  // A choice closes the picker, and then `onSelect` hears the emoticon's id.
  void OpenPanel(SelectChatContentViewBase& view, Callback<int> onSelect);

 private:
  Inject<EmoticonParser> emoticons_;
  Inject<EmoticonSettingTable> settings_;
  Inject<ChatEmoticonModel> pages_;
};

}  // namespace zandrel
