/*
 * Places the spotlight and the arrowed box by the coordinates in their records. Both views set
 * their parts directly from the data, and keep no copy of it.
 */
#include "tutorial/framework/hints.h"

namespace zandrel {

REGISTER_VIEW(SpotLightHintView)
REGISTER_VIEW(IntroducedUIView)

namespace {

void Align(RectTransform& rect, AlignScreenType align) {
  // In the order of AlignScreenType: center, left, right. A value outside it leaves the anchor as
  // it was.
  constexpr float kAnchors[] = {0.5f, 0, 1};
  if (HasIndex(kAnchors, align)) rect.SetAnchor({At(kAnchors, align), 0.5f});
}

template <class Index>
void ShowOnly(const Children<Object>& objects, Index index) {
  const Object& wanted = objects[index];
  // Compares addresses, so exactly the chosen object stays on.
  for (const Handle<Object>& object : objects) object->SetActive(object.Get() == &wanted);
}

}  // namespace

void SpotLightHintView::SetContent(const SpotLightUIData& data) {
  Align(spotLight_->Rect(), data.AlignScreenType);
  spotLight_->Rect().SetAnchoredPosition(data.Position);
  spotLight_->Rect().SetScale(data.Size);
  spotLight_->SetAlpha(data.Transparent);
}

void SpotLightHintPresenter::ShowSpotLightAndMask(const SpotLightUIData& data) {
  view_->SetContent(data);
  view_->Show();
}

void IntroducedUIView::DisplayByData(const IntroducedUIData& data) {
  SetVisible(data.IsShow);
  if (!data.IsShow) return;
  box_->Rect().SetAnchoredPosition(data.Position);
  // The arrows in the template must follow the order of Direction: up, down, left, right.
  ShowOnly(directions_, data.ArrowDirection);
}

}  // namespace zandrel
