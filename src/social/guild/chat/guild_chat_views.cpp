/*
 * Builds chat rows from templates and stacks them downwards in a scrolling list. AddContent picks
 * a template by content type and speaker, fills the row, and only then reads the row's height to
 * place the next one below it. The room's running position, content height and scroll offset have
 * to change together, so ClearAll resets all three. Views look up their children in SetUpHook_,
 * and rows test those that a template may lack before using them.
 */
#include "social/guild/chat/guild_chat_views.h"

#include <algorithm>

#include "engine/assets/templates.h"
#include "engine/widgets/text_field.h"

namespace zandrel {
namespace {

// The player counts as reading the newest rows when the list is this close to its bottom.
constexpr float kAtBottomSlack = 30;

// Returns an empty handle when the template has no child of that name, which lets one row class
// serve templates of different make-up. The message is the exception: it is used untested, so a
// row's template needs it.
template <class T>
Handle<T> Optional(Object& root, std::string_view name) {
  Object* found = root.Find(name);
  if (!found) return {};
  return detail::Adopt<T>(*found);
}

}  // namespace

REGISTER_VIEW(GuildChatContentView)
REGISTER_VIEW(GuildChatRoomView)
REGISTER_VIEW(GuildChatInputFieldView)
REGISTER_VIEW(GuildChatSelectChatContentView)

void GuildChatContentView::SetUpHook_() {
  Object& root = GetObject();
  avatar_ = Optional<Image>(root, "avatar");
  speakerAvatarBtn_ = Optional<UIButtonView>(root, "avatar_button");
  name_ = Optional<UITextView>(root, "name");
  emoticonParent_ = Optional<Object>(root, "emoticon");
  time_ = Optional<UITextView>(root, "time");
  bubble_ = Optional<Object>(root, "bubble");
}

void GuildChatContentView::SetContent(const GuildChatDisplayContentData& data, bool roomIsActive) {
  // A null avatar leaves the sprite that the template came with.
  if (avatar_ && data.Avatar) avatar_->SetSprite(data.Avatar);
  if (name_) name_->SetLiteralText(data.SpeakerName);
  if (time_) time_->SetText(data.Time);
  if (IsTextRow(data.ChatContentType)) {
    message_->SetLiteralText(data.Content);
    // Only text rows are measured and resized; the others keep the height of their template.
    SetContentScale_(data);
  } else {
    message_->SetText(data.Content);
  }
  if (IsEmoticonRow(data.ChatContentType) && emoticonParent_ && !data.Emoticon.empty()) {
    auto& emoticon = BuildView<EmoticonTemplateView>(data.Emoticon, *emoticonParent_);
    // Anchors at the parent's corners with no size delta make the emoticon fill its parent,
    // whatever size its template has.
    emoticon.GetRect().SetAnchors({0, 0}, {1, 1});
    emoticon.GetRect().SetSizeDelta({0, 0});
    if (roomIsActive) emoticon.PlayEmoticon();
  }
}

// With the default spacings, a text may be 460 - 2 * 20 = 420 wide. One measuring 600 by 60 is cut
// to 420 and gets a bubble of 460 by 100; one only 10 wide would need 50, and the lower limit
// raises its bubble to 80.
void GuildChatContentView::SetContentScale_(const GuildChatDisplayContentData& data) {
  if (!bubble_) return;
  const float m = messageToBubbleSpacing_;
  RectTransform& text = message_->GetRect();
  // The widest allowed width is set before measuring, because the preferred height depends on
  // where the lines wrap.
  text.SetWidth(bubbleMaxLimit_ - 2 * m);
  const Vec2 preferred = message_->GetPreferredSize();
  const float width = std::min(preferred.x, bubbleMaxLimit_ - 2 * m);
  const float height = preferred.y;
  text.SetWidth(width);
  text.SetHeight(height);
  text.SetAnchoredPosition({m, -m});
  const float bubbleWidth = std::clamp(width + 2 * m, bubbleMinLimit_, bubbleMaxLimit_);
  const float bubbleHeight = height + 2 * m;
  bubble_->Rect().SetSize({bubbleWidth, bubbleHeight});
  const bool firstOfOthers = data.ChatContentType == ChatContentType::OthersMessage && !data.IsSameAsLastSpeaker;
  // The first message of another speaker leaves room for the name. A bubble 100 high gives a row
  // of 100 + 5 + 46 = 151 there, and of 100 + 5 + 5 = 110 otherwise.
  GetRect().SetHeight(bubbleHeight + bubbleToBoxSpacing_ + (firstOfOthers ? speakerNameHeight_ : bubbleToBoxSpacing_));
  if (time_) {
    const bool own = IsOwnRow(data.ChatContentType);
    // Own rows mirror the offset, which puts the time on the left of the bubble instead of the
    // right, level with its lower edge.
    time_->GetRect().SetAnchoredPosition(
        {own ? -(bubbleWidth + timeToBubbleSpacing_) : bubbleWidth + timeToBubbleSpacing_, -bubbleHeight});
  }
}

void GuildChatContentView::ClearTime() {
  if (time_) time_->SetText("");
}

float GuildChatContentView::GetHeight() const { return GetRect().Size().y; }

void GuildChatContentView::RegisterOnClickAvatarEvent(Callback<> action) {
  if (speakerAvatarBtn_) speakerAvatarBtn_->RegisterOnClick(std::move(action));
}

void GuildChatRoomView::SetUpHook_() {
  contentParent_ = scroll_->Content();
  // The visible height, read once here; AddContent compares the rows' total with it to tell
  // whether there is anything to scroll.
  originalScrollHeight_ = scroll_->GetObject().Rect().Size().y;
  Hide();
}

// The result is null for a type without a template, and AddContent then adds no row.
const char* GuildChatRoomView::TemplateOf_(const GuildChatDisplayContentData& data) {
  const bool next = data.IsSameAsLastSpeaker;
  switch (data.ChatContentType) {
    using enum ChatContentType;
    case SelfMessage:
      return next ? "social/guild/chat/self_continue_speak" : "social/guild/chat/self_first_speak";
    case OthersMessage:
      return next ? "social/guild/chat/others_continue_speak" : "social/guild/chat/others_first_speak";
    case SelfEmoticon:
      return next ? "social/guild/chat/self_continue_emoticon" : "social/guild/chat/self_first_emoticon";
    case OthersEmoticon:
      return next ? "social/guild/chat/others_continue_emoticon" : "social/guild/chat/others_first_emoticon";
    case Notification_GoodThing:
      return "social/guild/chat/join_notice";
    case Notification_BadThing:
      return "social/guild/chat/withdraw_notice";
    case Notification_FinishStronghold:
      return "social/guild/chat/stronghold_notice";
    case ChangeDate:
      return "social/guild/chat/change_date";
    default:
      return nullptr;
  }
}

void GuildChatRoomView::AddContent(const GuildChatDisplayContentData& data) {
  const char* key = TemplateOf_(data);
  if (!key) return;
  auto& row = BuildView<GuildChatContentView>(key, *contentParent_);
  row.SetContent(data, GetObject().IsActiveInHierarchy());
  // Positions run downwards from 0, so they are negative: after a first row 110 high, the second
  // stands at -110. The content's height is the same number with its sign turned.
  row.SetPoint(0, currentLastPoint_);
  // The tag is copied because the tap comes long after data is gone. The room's callback is looked
  // up at the tap, so it may be registered after the rows are built.
  row.RegisterOnClickAvatarEvent([this, tag = data.PTag] { onClickSpeakerAvatarEvent_(tag); });
  const float rowHeight = row.GetHeight();
  currentLastPoint_ -= rowHeight;
  currentContents_.emplace_back(row);
  const float total = -currentLastPoint_;
  contentParent_->Rect().SetHeight(total);
  if (total < originalScrollHeight_) return;
  const float bottom = total - originalScrollHeight_;
  // The offset still dates from before this row, so the row's height is allowed for. In a view 600
  // high, a row of 110 that brings the total to 1110 puts the bottom at 510: a player at offset
  // 400 follows, as 510 < 540, while one at 300 stays. The player's own rows scroll down
  // regardless.
  const bool atBottom = bottom < rowHeight + scroll_->Offset().y + kAtBottomSlack;
  if (atBottom || IsOwnRow(data.ChatContentType)) scroll_->SetOffset({0, bottom});
}

void GuildChatRoomView::ClearAll() {
  contentParent_->DestroyChildren();
  currentContents_.clear();
  currentLastPoint_ = 0;
  contentParent_->Rect().SetHeight(0);
  scroll_->SetOffset({0, 0});
}

// Works on the last row in the list, so it has to be called before AddContent if the previous row
// is meant. An empty list is left alone.
void GuildChatRoomView::ClearLastSpeakerContentTime() {
  if (!currentContents_.empty() && currentContents_.back()) currentContents_.back()->ClearTime();
}

void GuildChatInputFieldView::FocusInput() { inputMessage_->GetField().Focus(); }

void GuildChatInputFieldView::SetUpHook_() {
  // Several buttons may close the panel. They share one callback, read at the tap, so it can be
  // registered after this set-up.
  for (const Handle<UIButtonView>& exit : exitButton_) exit->RegisterOnClick([this] { onClickExit_(); });
  Hide();
}

}  // namespace zandrel
