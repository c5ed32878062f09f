/*
 * Each presenter loads its view, then fills and shows it inside the load callback, since the view
 * can't be used before that. The keyword panel is closed by polling for touches in OnUpdate, the
 * story by its own button.
 */
#include "heroes/detail/card_popups.h"

#include "framework/localization/localization.h"
#include "heroes/model/hero_keywords.h"

namespace zandrel {

REGISTER_VIEW(HeroSkillEffectDescriptionView)
REGISTER_VIEW(HeroStoryView)

void HeroSkillEffectDescriptionContentView::SetData(const LocalizationHeroSkillEffectDescriptionData& data) {
  skillName_->SetText(data.Name);
  description_->SetText(data.Description);
}

void HeroSkillEffectDescriptionView::SetDatas(const std::vector<LocalizationHeroSkillEffectDescriptionData>& datas) {
  rows_.Show(datas, [](HeroSkillEffectDescriptionContentView& row,
                       const LocalizationHeroSkillEffectDescriptionData& data) { row.SetData(data); });
}

void HeroCardDetailSkillEffectDescriptionPresenter::OpenPanel(int heroId, HeroTransState form) {
  // The id and form are captured by value, so they outlast this call if the load ends later.
  view_->Load([=, this] {
    view_->View().SetDatas(parser_->GetDescriptionDatas(heroId, form));
    view_->View().Show();
  });
}

void HeroCardDetailSkillEffectDescriptionPresenter::OnUpdate() {
  // The loading check keeps View() from being used before the load is done.
  if (view_->IsViewActive() && !view_->IsLoading() && touches_->IsPlayerTouchBegan()) view_->View().Hide();
}

void HeroStoryView::SetData(const HeroStoryViewData& data) {
  name_->SetText(data.Name);
  story_->SetText(data.Story);
  portrait_->SetAvatar(data.AvatarID);
}

void HeroStoryView::Hide() {
  UIViewBase::Hide();
  // The next SetData sets the avatar again, so nothing is lost by releasing it here.
  portrait_->ReleaseAllAssets();
}

void HeroStoryPresenter::OpenPanel(int avatarId) {
  view_->Load([=, this] {
    // The portrait keeps the avatar's skin, while name and story belong to the hero behind it.
    const HeroInformationData& hero =
        table_->GetInformationDataByHeroId(HeroSkinIDConverter::ConvertToHeroID(avatarId));
    view_->View().SetData({avatarId, hero.HeroName, LocalizationRegulator::ParseRegulateContent(hero.Story)});
    view_->View().Show();
  });
}

}  // namespace zandrel
