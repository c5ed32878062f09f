// The label through which views show their texts: `Child<UITextView> title_{this, "title"};` on a <Text>.
#pragma once

#include <string>
#include <string_view>

#include "framework/view/view.h"

namespace zandrel {

class Text;

class UITextView : public SceneObjectViewBase {
 public:
  // Reads markup. Whatever a player typed goes through SetLiteralText.
  void SetText(std::string_view text);
  void SetLiteralText(std::string_view text);
  // Follows the language from then on.
  void SetTextByKey(std::string_view key);
  const std::string& GetText();

  void SetColor(Color color);
  void SetColor(float r, float g, float b, float a) { SetColor({r, g, b, a}); }

  // The width on one line, and the height when wrapped at the label's width.
  Vec2 GetPreferredSize();
  Vec2 GetSize() const;
  void SetSize(float x, float y) { GetRect().SetSizeDelta({x, y}); }

  Text& GetLabel();

 private:
  void SetUpHook_() override;

  Handle<Text> text_;
};

}  // namespace zandrel
