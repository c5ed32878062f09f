// The applications to join the own guild. Player names are other players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "net/protocols/guild/management.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One row's input, with the avatar already looked up and the login time already worded, so that
// drawing needs no model.
struct JoinApplicationRowData {
  JoinApplication Application;
  Sprite Avatar;
  std::string LastLoginText;
};

// One applicant's row. Its callbacks take no argument and it keeps no player tag; whoever
// registers them must bind the tag in.
class JoinApplicationView : public UIViewBase {
 public:
  void SetData(const JoinApplicationRowData& data);
  void RegisterOnClickInfo(Callback<> action) { info_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickAgree(Callback<> action) { agree_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickReject(Callback<> action) { reject_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> info_{this, "info"};
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> seen_{this, "seen"};
  Child<UIButtonView> agree_{this, "agree"};
  Child<UIButtonView> reject_{this, "reject"};
};

class GuildJoinApplicationView : public UIViewBase {
 public:
  // Each action receives the player tag of the row whose button was clicked.
  struct Actions {
    Callback<const std::string&> Info;
    Callback<const std::string&> Agree;
    Callback<const std::string&> Reject;
  };
  // Call it again with the full list after each change. An empty vector is valid input and brings
  // up the notice instead of the actions.
  void SetApplications(const std::vector<JoinApplicationRowData>& rows, const Actions& actions);
  // Takes no tag, since it concerns the whole list, and is registered apart from Actions for that
  // reason.
  void RegisterOnClickRejectAll(Callback<> action) { rejectAll_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> rejectAll_{this, "reject_all"};
  Child<Object> actions_{this, "actions"};
  ViewList<JoinApplicationView> applications_{this, "applications", "social/guild/application"};
  Child<Object> empty_{this, "no_application"};
};

}  // namespace zandrel
