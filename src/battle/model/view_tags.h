// The tags that tell apart the battle's views of one type: `Inject<DeBuffWardView, SelfView_Tag>`.
#pragma once

namespace zandrel {

struct SelfView_Tag;
struct OpponentView_Tag;

struct RoundBattleSelfBuffTag;
struct RoundBattleOpponentBuffTag;
struct DeployOpponentBuffTag;

struct InsideSurrenderButtonTag;
struct OutsideSurrenderButtonTag;

struct BattleCanvasTag;
struct BattleCanvasCameraTag;
struct BattleBlackBoundary;

}  // namespace zandrel
