// The scene "chat-room": the guild's chat room without a server. Each button adds one message, from the player
// ("Self") or from the one other member, as text, an emoticon or a notification.
#include "app/account_modules.h"
#include "app/model/account_info.h"
#include "chat/model/emoticon_setting_table.h"
#include "driver/extension.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/random/random.h"
#include "framework/view/game_canvas.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_model_module.h"
#include "modes/arena/model/arena_model_module.h"
#include "rewards/award_module.h"
#include "social/guild/chat/guild_chat_presenters.h"
#include "social/guild/chat/guild_chat_rows.h"
#include "social/guild/chat/guild_chat_views.h"
#include "social/guild/model/guild_cache.h"
#include "ui/lobby_canvases.h"
#include "ui/widgets/button_view.h"

namespace zandrel {
namespace {

// Makes one button for each of the eight words. Their order must be that of kMessages in SetUp,
// because button and message are matched by position.
constexpr std::string_view kButtons = R"xml(
<Panel name="chat_room_test" left="0" right="0" bottom="0" height="200" sortingOrder="10">
  <Box style="strip" fill="true"/>
  <Panel fill="12" layout="grid" columns="4" cell="168 80" gap="8">
    <Repeat each="Hello Long Emoticon Other Other-long Other-emoticon Notice-0 Notice-1">
      <Button name="add" style="secondary small-button" width="168" text="$item"/>
    </Repeat>
  </Panel>
</Panel>)xml";

struct ChatButtonsView : UIViewBase {
  Children<UIButtonView> Add{this, "add"};
};

// Joins the words with single spaces, so 18 of them make 125 characters, and 0 gives an empty
// text. One operand has to be a std::string, as two literals cannot be added.
std::string Hellos(int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i == 0 ? "" : " ") + std::string("Hello!");
  return text;
}

class ChatRoomTest : public ISceneLoop {
 public:
  // The room is placed and the account and guild are filled before the presenter is set up and
  // shown, so it starts with both members in place.
  void SetUp() override {
    texts_->LoadLocalization();
    heroes_->Load();
    PlaceView(*room_, canvas_->GetObject());
    room_->SetUp();
    // This tag must stay the same in three places: here, in the player's entry among the members
    // and as the sender of the player's messages.
    account_->FriendInviteCode = "Self";
    GuildInfo& guild = guilds_->GetSelfGuild();
    // The assignment replaces any earlier list, so the guild has exactly this member and the
    // player added next.
    guild.Members = {{.Name = "Others_Name", .AvatarID = 10012, .PlayerTag = "Others_0"}};
    guild.Members.push_back({.Name = account_->Name, .AvatarID = 10011, .PlayerTag = "Self"});
    guilds_->SetPlayerHaveGuild(true);
    presenter_->SetUp();
    presenter_->Show();
    ChatButtonsView& buttons = detail::Adopt<ChatButtonsView>(InstantiateXml(kButtons, &canvas_->GetObject()));
    buttons.SetUp();
    const std::pair<const char*, GuildMessage> kMessages[] = {
        {"Self", {.Type = 0, .Content = "Hello!"}},
        {"Self", {.Type = 0, .Content = Hellos(18)}},
        {"Self", {.Type = 1}},
        {"Others_0", {.Type = 0, .Content = "Hello!"}},
        {"Others_0", {.Type = 0, .Content = Hellos(18)}},
        {"Others_0", {.Type = 1}},
        {"Others_0", {.Type = 10, .Content = "0-BigMaMa"}},
        {"Others_0", {.Type = 10, .Content = "1-SmallMaMa"}},
    };
    // Stops at the shorter of the two lists, so a button without a message is left without a
    // handler.
    for (int i = 0; i < std::ssize(buttons.Add) && i < std::ssize(kMessages); ++i) {
      GuildMessage message = kMessages[i].second;
      message.PTag = kMessages[i].first;
      // Each button keeps its own copy of the message. The lambda is mutable because it fills in
      // the time and the emoticon in that copy.
      buttons.Add[i].RegisterOnClick([this, message]() mutable {
        message.InsertTime = "2026-06-10T03:15:00+08:00";  // A quarter past three, as the server writes times.
        // The emoticon is drawn at the click and not at set-up, so one button can send different
        // ones. Texts and notifications keep the content from the table.
        if (message.Type == 1) message.Content = std::to_string(RandomEmoticon_());
        presenter_->AddContent(message);
      });
    }
  }

  void OnUpdate(float) override {}

 private:
  int RandomEmoticon_() const { return Random::Range(1, 9); }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameCanvas, LobbyCanvasAttr> canvas_;
  Inject<HeroTablesLoader> heroes_;
  Inject<GuildChatRoomView> room_;
  Inject<GuildChatRoomPresenter> presenter_;
  Inject<GuildLocalModel> guilds_;
  Inject<AccountInfo> account_;
};

// Adds the chat room's own bindings to the shared modules. The view is tied to its template here,
// and SetUp puts it on the canvas.
void ChatRoomModule(Kernel& kernel) {
  kernel.BindEach<GuildChatRoomPresenter, GuildChatDisplayContentDataBuilder, NotificationContentParser>();
  BindToTemplate<GuildChatRoomView>(kernel, "social/guild/chat/room");
}

constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, AccountDataModule, TimeModule,
                                          HeroModelModule,    ArenaModelModule,  AwardModule,       ChatRoomModule};

const bool kIsRegistered = RegisterTestScene("chat-room", [] { ComposeScene<ChatRoomTest>(kModules); });

}  // namespace
}  // namespace zandrel
