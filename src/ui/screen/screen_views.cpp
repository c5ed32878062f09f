/*
 * Registers the screen-wide views, and restarts an image's scroll whenever its ImageOffsetMover is
 * enabled.
 */
#include "ui/screen/screen_views.h"

#include "engine/assets/fields.h"
#include "engine/widgets/image.h"

namespace zandrel {
namespace {
constexpr Vec2 kDefaultRollSpeed{0.7f, 0.7f};
}

REGISTER_VIEW(PlayerBehaviourBlock)
REGISTER_VIEW(CanvasBoundaryView)
REGISTER_VIEW(BlackBoundaryView)
REGISTER_VIEW(ImageOffsetMover)

void ImageOffsetMover::OnEnable_() {
  const Fields fields = Fields::Of(GetObject());
  Image& image = detail::Adopt<Image>(GetObject());
  ImageStyle style = image.Style();
  // Halved, so the default of 0.7 scrolls 0.35 picture sizes a second on each axis.
  style.Scroll = (fields.Has("rollSpeed") ? fields.Pair("rollSpeed") : kDefaultRollSpeed) * 0.5f;
  image.SetStyle(style);
  image.SetUvOffset({});
}

}  // namespace zandrel
