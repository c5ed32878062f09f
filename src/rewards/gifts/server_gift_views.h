// The list of the server's gifts, and its button in the lobby.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/lobby_side_button.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// What one row shows, prepared by the caller: the row passes the texts on without building any of
// its own. OnClick becomes the action of the claim button.
struct ServerGiftContentData {
  std::string Title;
  std::string Age;
  std::vector<AwardDefine> Contents;
  Callback<> OnClick;
};

// Adds nothing to its base. The separate type is what lets it have its own registration and its
// own template.
class ServerGiftButtonView : public LobbySideButtonView {};

// One gift in the list. SetData sets every part of the row, so no text of an earlier gift remains
// when it is called again.
class ServerGiftContentView : public UIViewBase {
 public:
  void SetData(const ServerGiftContentData& data);

 private:
  Inject<CommonAwardObserver> awards_;
  Child<UITextView> title_{this, "title"};
  Child<UITextView> age_{this, "age"};
  ViewList<AwardTileView> contents_{this, "contents", AwardTileView::kTemplate};
  Child<UIButtonView> claim_{this, "claim"};
};

class ServerGiftView : public UIViewBase {
 public:
  void SetContent(const std::vector<ServerGiftContentData>& gifts);

 private:
  void SetUpHook_() override;

  // SetContent gives this list one row for each gift, in the order of the vector.
  ViewList<ServerGiftContentView> gifts_{this, "gifts", "rewards/gifts/gift"};
  Child<Object> empty_{this, "empty_note"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
