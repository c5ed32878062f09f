// The bars above and below the lobby's pages, and the page that celebrates a new level.
#pragma once

#include <string_view>

#include "engine/widgets/box.h"
#include "net/protocols/common/currency.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ExpData;

class PlayerInfoBarView : public UIViewBase {
 public:
  // The bar takes no taps until then.
  void RegisterOnPlayerIdentityButtonClickEvent(Callback<> action);
  void SetLv(int level);
  void SetPlayerExp(const ExpData& exp);
  void SetPlayerName(std::string_view name) { playerName_->SetLiteralText(name); }

 private:
  Child<UITextView> playerName_{this, "name"};
  Child<UITextView> playerLv_{this, "level"};
  Child<UITextView> playerExp_{this, "exp/label"};
  Child<Box> expProgress_{this, "exp/fill"};
  Child<UIButtonView> playerIdentityButton_{this, "identity"};
};

class PlayerLevelUpPageView : public UIViewBase {
 public:
  void SetContent(int level, std::string_view pointText);

 private:
  void SetUpHook_() override;

  Child<UITextView> levelText_{this, "level"};
  Child<UITextView> pointText_{this, "points"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

// It shows credits and diamonds, and ignores the other currencies.
class CurrencyBarView : public UIViewBase {
 public:
  void SetAmount(CurrencyType type, int amount);
  void SetNumberActive(CurrencyType type, bool active);

 private:
  UITextView* NumberOf_(CurrencyType type) const;

  Child<UITextView> credits_{this, "credits/number"};
  Child<UITextView> diamonds_{this, "diamonds/number"};
};

// One tab for each page, in the pages' order.
class LowerMenuBarView : public TabStripView {
 public:
  void SetStoreNewGiftPackHintActive(bool active) { storeNewGiftPackHint_->SetActive(active); }

 private:
  Child<Object> storeNewGiftPackHint_{this, "new_gift_pack"};
};

}  // namespace zandrel
