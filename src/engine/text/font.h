// The fonts that labels name, and the script variant that they are drawn in.
#pragma once

namespace zandrel {

// Each stands for a chain of font files that together cover every language of the game.
enum class Font { Sans, SansBold, Serif, SerifBold };

// Chinese and Japanese share characters but draw many of them differently.
enum class HanStyle { TraditionalChinese, SimplifiedChinese, Japanese };

}  // namespace zandrel
