// The heading of each row: its hand, its legal mark, and the two tips that they open.
#pragma once

#include <string_view>

#include "battle/deploy/model/row_status.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One row's heading. SetStatus can be called again at will, since it sets both sides of each
// choice, but it leaves the tips alone: a tip opened for an earlier status stays until CloseTips.
class PokerHelperRowView : public UIViewBase {
 public:
  void SetStatus(const RowStatusData& status);
  void OpenAnalysisTip(std::string_view content);
  // Doesn't close the analysis tip, so a caller that wants one tip at a time calls CloseTips
  // first.
  void OpenNotLegalTip(const NotLegalReasonData& reason);
  void CloseTips();

  Child<UIButtonView> AnalysisButton{this, "analysis"};
  // Shown by SetStatus only while the row isn't legal, so its click implies that there is a reason
  // to explain.
  Child<UIButtonView> NotLegalButton{this, "illegal"};

 private:
  Child<Image> logo_{this, "logo"};
  Child<UITextView> normalClass_{this, "class"};
  Child<UITextView> greatClass_{this, "great_class"};
  Child<Object> legalMark_{this, "legal"};
  Child<Object> alarm_{this, "alarm"};

  Child<Object> analysisTip_{this, "analysis_tip"};
  Child<UITextView> analysisText_{this, "analysis_tip/text"};
  Child<Object> notLegalTip_{this, "illegal_tip"};
  Child<UITextView> connective_{this, "connective"};
  // The bigger row, then the smaller.
  Children<UITextView> rivalNames_{this, "rival_name"};
  Children<UITextView> rivalClasses_{this, "rival_class"};
  Children<Image> rivalLogos_{this, "rival_logo"};
};

// Rows are known by their index here, both in the calls and in the callbacks; a row passed in has
// to be an index into rows_.
class DeployPokerHelperView : public UIViewBase {
 public:
  void SetEachRowStatus(const EachRowStatusData& data);
  void OpenRowAnalysisTip(int row, std::string_view content) { rows_[row].OpenAnalysisTip(content); }
  void OpenNotLegalRowTip(int row, const NotLegalReasonData& content) { rows_[row].OpenNotLegalTip(content); }
  void CloseAllTip();

  void RegisterOnClickNotLegalButtonEvent(const Callback<int>& action);
  void RegisterOnClickRowAnalysisButtonEvent(const Callback<int>& action);

 private:
  // Starts hidden, and filling in the rows doesn't show it.
  void SetUpHook_() override { Hide(); }

  Children<PokerHelperRowView> rows_{this, "row_status"};
};

}  // namespace zandrel
