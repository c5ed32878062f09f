// A balance with its currency's icon and, for some currencies, its cap; and a row of such slots.
#pragma once

#include <utility>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CurrencyInfoParser;
enum class CurrencySlotViewType;
enum class CurrencyType;
struct CurrencySlotViewData;

enum class AlignmentType { Centered, LeftAligned, RightAligned };

// Template: store/currency_slot.
class CurrencySlotView : public UIViewBase {
 public:
  void SetData(const CurrencySlotViewData& data);  // The icon and the amount.
  void SetIcon(Sprite icon) { icon_->SetSprite(std::move(icon)); }
  void UpdateAmount(int amount);
  void UpdateLimit(int limit);  // Does nothing on a slot that shows no cap.
  void SetAlignmentType(AlignmentType alignment);

 private:
  Child<Image> icon_{this, "icon"};
  Child<UITextView> amount_{this, "amount"};
};

struct CurrencySlotViewCreater {
  static CurrencySlotView& CreateCurrencySlotView(CurrencySlotViewType type, Object& parent);
};

struct CurrencyInfoViewSetting {
  float ScaleFactor = 1;
  zandrel::AlignmentType AlignmentType = zandrel::AlignmentType::Centered;
  std::vector<CurrencyType> CurrencyTypes;
};

// Any panel can be one: the slots become its children. Hidden until it is opened.
class CurrencyInfoView : public UIViewBase {
 public:
  void OpenPanel(const CurrencyInfoViewSetting& setting);
  void ClosePanel();
  void UpdateCurrency();

 private:
  void SetUpHook_() override { Hide(); }
  void Arrange_(AlignmentType alignment);

  using Slot = std::pair<CurrencyType, Handle<CurrencySlotView>>;
  Inject<CurrencyInfoParser> parser_;
  std::vector<Slot> slots_;
};

}  // namespace zandrel
