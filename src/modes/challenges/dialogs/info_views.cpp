/*
 * Fills the description dialog with a challenge's title, its icon and a slot for each paragraph.
 */
#include "modes/challenges/dialogs/info_views.h"

#include "modes/challenges/challenge_builder.h"

namespace zandrel {

REGISTER_VIEW(ChallengeSingleInfoSlotView)
REGISTER_VIEW(ChallengeInfoDialogView)

void ChallengeInfoDialogView::SetInfo(const ChallengeDialogInfo& info, const ChallengeBuilder& builder) {
  title_->SetLiteralText(info.Title);
  icon_->SetSprite(builder.GetIcon(info.IconID));
  // Texts keep the order of Descriptions.
  paragraphs_.Show(info.Descriptions,
                   [](ChallengeSingleInfoSlotView& paragraph, const std::string& text) { paragraph.SetText(text); });
}

}  // namespace zandrel
