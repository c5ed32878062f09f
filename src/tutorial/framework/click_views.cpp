/*
 * Lays a tutorial spot over its target and picks the side its hand points from. The target is an
 * object already set or, failing that, one found by a path through the shown objects; it is
 * measured anew on each update, so the spot follows it. With no target found, the spot keeps its
 * last place.
 */
#include "tutorial/framework/click_views.h"

#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace zandrel {

REGISTER_VIEW(TutorialClickView)
REGISTER_VIEW(TutorialTalkClickView)
REGISTER_VIEW(TutorialCommentClickView)

namespace {

// Under a spot that reaches lower than this the hand would leave the screen.
constexpr float kLowestEdgeForHand = -520;

// A hidden object is skipped with all its children, and the search doesn't go on inside a match.
void CollectShown(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
  for (Object* object : objects) {
    if (!object->IsActive() || object->IsDestroyed()) continue;
    object->Name() == name ? found.push_back(object) : CollectShown(object->Children(), name, found);
  }
}

// Each part of the path may lie at any depth below the one before. "list/item[1]/icon" collects
// the shown lists, takes the second item found under them, then the first icon under that.
Object* FindShown(std::vector<Object*> scope, std::string_view path) {
  const std::string_view part = path.substr(0, path.find('/'));
  const auto bracket = part.find('[');
  std::vector<Object*> found;
  CollectShown(scope, part.substr(0, bracket), found);
  if (bracket != std::string_view::npos) {
    const int index = std::stoi(std::string(part.substr(bracket + 1)));
    found = HasIndex(found, index) ? std::vector{At(found, index)} : std::vector<Object*>();
  }
  if (part.size() == path.size()) return found.empty() ? nullptr : found.front();

  scope.clear();
  for (const Object* parent : found) scope.insert(scope.end(), parent->Children().begin(), parent->Children().end());
  return FindShown(scope, path.substr(part.size() + 1));
}

}  // namespace

void TutorialSpotView::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  if (fields.Has("target")) targetPath_ = fields.String("target");
  margin_ = fields.Float("margin", 0);
  SetUpdating_(true);
}

// It may be shown after this frame's updates, and mustn't flash at its last place.
void TutorialSpotView::OnEnable_() {
  if (targetPath_.empty() && !target_) return;
  OnUpdate_(0);
}

void TutorialSpotView::OnUpdate_(float) {
  Object* target = target_ ? target_.Get() : nullptr;
  if (!target && !targetPath_.empty()) target = FindShown(World::Current().Roots(), targetPath_);
  if (target) {
    const Rect area = target->Rect().WorldRect().Expand(margin_);
    GetRect().SetSize(area.Size());
    GetRect().SetWorldPosition(area.Center());
  }
  // A lower edge at -500 leaves the hand below the spot; one at -600 puts it above.
  const bool hasRoomBelow = GetRect().WorldRect().min.y > kLowestEdgeForHand;
  handBelow_->SetActive(hasRoomBelow);
  handAbove_->SetActive(!hasRoomBelow);
}

// Hidden first, as the action may start a step that shows the same view.
void TutorialClickView::RegisterOnClickButtonEvent(Callback<> action) {
  clickButton_->RegisterOnClick([this, action] {
    Hide();
    action();
  });
}

}  // namespace zandrel
