#include "battle/replay/skills/skill_board_view.h"

#include "heroes/widgets/hero_portraits.h"

namespace zandrel {

REGISTER_VIEW(RoundBattleResultActiveSelfSkillView)
REGISTER_VIEW(RoundBattleResultActiveOpponentSkillView)
REGISTER_VIEW(RoundBattleResultActiveSkillBackgroundView)

// A copied hero has an animator of its own, so that it stays while the board is silenced or leaves.
void RoundBattleResultActiveSkillViewBase::Play(SkillBoardAnim anim) {
  (changes_->HasState(EnumName(anim)) ? changes_ : animator_)->Play(EnumName(anim));
}

void RoundBattleResultActiveSkillViewBase::SetSkillBoardSkin(Object& skin) {
  skillBoardSkinParent_->DestroyChildren();
  skin.SetParent(&*skillBoardSkinParent_);
}

void RoundBattleResultActiveSkillViewBase::ReleaseAllAssets() {
  skillBg_->SetSprite(Sprite());
  copyHandSkillBg_->SetSprite(Sprite());
  portraits_->ReleaseAllSprites(this);
}

void RoundBattleResultActiveSkillViewBase::LoadPortrait_(Image& image, int avatarId) {
  image.GetObject().SetActive(false);
  portraits_->LoadSprite(this, avatarId, [image = Handle<Image>(image)](const Sprite& sprite) {
    image->SetSprite(sprite);
    image->GetObject().SetActive(true);
  });
}

}  // namespace zandrel
