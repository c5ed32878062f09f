// Reads an HTML page down to what the desktop's web view shows of it: headings, paragraphs and links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

struct WebBlock {
  std::string Text;
  std::string Link;  // As the page has it; empty for plain text.
  bool IsHeading = false;

  bool operator==(const WebBlock&) const = default;
};

// Takes any text. Scripts and styles are skipped, and a very long page is cut short.
std::vector<WebBlock> ReadWebPage(std::string_view html);
// Where a link of the page at `pageUrl` leads.
std::string ResolveLink(std::string_view pageUrl, std::string_view link);

}  // namespace zandrel
