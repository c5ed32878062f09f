// The two things to read behind a hero's card: the keywords of its skill, and its story.
#pragma once

#include <string>
#include <vector>

#include "framework/view/view_factory.h"
#include "heroes/detail/card_parts.h"
#include "heroes/model/hero_tables.h"
#include "ui/lists/view_list.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

// One keyword with its meaning. The row template must have children under both names below.
class HeroSkillEffectDescriptionContentView : public RectGUIViewBase {
 public:
  void SetData(const LocalizationHeroSkillEffectDescriptionData& data);

 private:
  Child<UITextView> skillName_{this, "keyword"};
  Child<UITextView> description_{this, "meaning"};
};

// Lists a skill's keywords, one row for each entry passed to SetDatas.
class HeroSkillEffectDescriptionView : public UIViewBase {
 public:
  void SetDatas(const std::vector<LocalizationHeroSkillEffectDescriptionData>& datas);

 private:
  // The last argument names the template that the rows are built from.
  ViewList<HeroSkillEffectDescriptionContentView> rows_{this, "rows", "heroes/parts/keyword"};
};

// OnUpdate has to be called regularly while the panel is open, as nothing else here closes it.
class HeroCardDetailSkillEffectDescriptionPresenter {
 public:
  void OpenPanel(int heroId, HeroTransState form);
  // Any touch closes it.
  void OnUpdate();

 private:
  Inject<IAssetKeyViewFactory<HeroSkillEffectDescriptionView>> view_;
  Inject<TouchScreenAssistant> touches_;
  Inject<HeroSkillEffectDescriptionParser> parser_;
};

// The presenter fills this by position, so the order of the fields matters.
struct HeroStoryViewData {
  int AvatarID = 0;
  std::string Name;
  std::string Story;
};

// Hide is overridden to let go of the portrait's assets as well.
class HeroStoryView : public UIViewBase {
 public:
  void SetData(const HeroStoryViewData& data);
  void Hide() override;

 private:
  // Registers this class's Hide, so the close button also releases the portrait.
  void SetUpHook_() override { close_->RegisterOnClick({this, &HeroStoryView::Hide}); }

  Child<UIButtonView> close_{this, "close"};
  Child<HeroFlatPortraitView> portrait_{this, "portrait"};
  Child<UITextView> name_{this, "hero_name"};
  Child<UITextView> story_{this, "tale"};
};

// Takes an avatar id, not a hero id, so that the story shows the skin the card was showing.
class HeroStoryPresenter {
 public:
  void OpenPanel(int avatarId);

 private:
  Inject<IAssetKeyViewFactory<HeroStoryView>> view_;
  Inject<HeroInformationTable> table_;
};

}  // namespace zandrel
