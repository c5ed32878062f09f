// The scene "skill-board": a skill board's skin, typed by its id, on the own side's board and the opponent's, each
// with its show animation. An id that is not a number, or a board that cannot be made, says so on the error line.
#include "app/account_modules.h"
#include "battle/model/battle_state_module.h"
#include "battle/replay/skills/skill_board_view.h"
#include "driver/extension.h"
#include "engine/base/log.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/view/game_canvas.h"
#include "skins/model/skin_model_module.h"
#include "skins/widgets/battle_skins_module.h"
#include "skins/widgets/skin_assets.h"
#include "ui/lobby_canvases.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// Puts a typed skin on both sides' boards, so that the two can be compared on one screen. A tap on
// Change goes to ChangeSkin_, which parses the id and reports errors, and from there to Change_
// once for each side. Change_ asks the repository for the skin and dresses the board in a
// callback.
constexpr std::string_view kScreen = R"(
<Box style="backdrop-felt">
  <Use name="self_board" template="battle/replay/skills/self_board" left="20" right="20" top="120" height="240"/>
  <Use name="opponent_board" template="battle/replay/skills/opponent_board" left="20" right="20" top="420" height="240"/>
  <Text name="error" style="label" color="bad" left="40" right="40" bottom="300" height="60" active="false"/>
  <TextField name="skin_id" style="field" left="40" right="300" bottom="180"/>
  <Button name="change" style="primary" right="40" bottom="176" width="240" text="Change"/>
</Box>)";

struct SkillBoardScreenView : UIViewBase {
  Child<RoundBattleResultActiveSelfSkillView> Self{this, "self_board"};
  Child<RoundBattleResultActiveOpponentSkillView> Opponent{this, "opponent_board"};
  Child<UITextView> Error{this, "error"};
  Child<UIInputView> SkinId{this, "skin_id"};
  Child<UIButtonView> Change{this, "change"};
};

class EditorSkillBoardSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    texts_->LoadLocalization();
    view_ = detail::Adopt<SkillBoardScreenView>(InstantiateXml(kScreen, &canvas_->GetObject()));
    view_->Change->RegisterOnClick([this] { ChangeSkin_(); });
    ShowError_("");
  }

  void OnUpdate(float) override {}

 private:
  // An empty message hides the line, so this both shows and clears an error; SetUp and every new
  // attempt call it with "".
  void ShowError_(std::string_view message) {
    view_->Error->SetText(message);
    view_->Error->GetObject().SetActive(!message.empty());
  }

  // Text that does not parse ends here, before either board is touched. Otherwise both sides get
  // the same id, and if the own side's call throws, the opponent's is not made and the line names
  // the id with the reason.
  void ChangeSkin_() {
    ShowError_("");
    const std::optional<int> skinId = TryParseInt(view_->SkinId->GetText());
    if (!skinId) return ShowError_("The skin id must be a whole number");
    try {
      Change_(*skinId, PlayerType::Self, *view_->Self);
      Change_(*skinId, PlayerType::Opponent1, *view_->Opponent);
    } catch (const std::exception& error) {
      ShowError_(Format("No board of skin {0}: {1}", *skinId, error.what()));
    }
  }

  void Change_(int skinId, PlayerType side, RoundBattleResultActiveSkillViewBase& board) {
    // The callback may run after the board is gone. A handle can tell, where a plain reference
    // would dangle.
    const Handle<RoundBattleResultActiveSkillViewBase> shown(board);
    boards_.LoadSceneObject(this, skinId, side, [shown](Object& skin) {
      // The loaded skin is this callback's to deal with: with no board left to take it, it is
      // destroyed rather than left behind.
      if (!shown) return skin.Destroy();
      shown->Show();
      // Both icons are switched off on every change, so only the skin is seen. The animation is
      // played last, once the new skin is on the board.
      shown->EnableTriggerSkillIcon(false);
      shown->EnableImprisonSkillIcon(false);
      shown->SetSkillBoardSkin(skin);
      shown->Play(SkillBoardAnim::Show);
    });
  }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  SkillBoardSkinAssetRepository boards_;  // The scene's own, as in the editor.
  Handle<SkillBoardScreenView> view_;
};

constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, TimeModule,
                                          SkinModelModule,    BattleStateModule, BattleSkinsModule};

// Runs as the program's statics are initialised and only records the scene's name; the loop is
// composed when the lambda is called.
const bool kHasSkillBoard = RegisterTestScene("skill-board", [] { ComposeScene<EditorSkillBoardSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
