/*
 * Turns markup into a flat list of text blocks, and works out where a link leads from the page
 * that holds it. The reader goes through the markup once, tag by tag, gathers text in a current
 * block and closes it at each block tag. It builds no tree, so nesting is lost, and nothing is
 * kept between calls.
 */
#include "app/web/web_page.h"

#include <algorithm>
#include <utility>

#include "engine/text/unicode.h"
#include "framework/text/strings.h"

namespace zandrel {

namespace {

constexpr std::size_t kMaxBlocks = 200;
constexpr int kMaxBlockLength = 2000;
constexpr auto kNowhere = std::string_view::npos;

constexpr std::string_view kBlockTags[] = {"a", "p", "br", "div", "li", "tr", "h1", "h2", "h3", "h4", "section"};
constexpr std::string_view kHiddenTags[] = {"script", "style", "title"};
// The ampersand comes last, so that what it yields isn't decoded again.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};

std::string Decode(std::string text) {
  for (const auto& [entity, character] : kEntities) text = Replace(text, entity, character);
  return text;
}

std::string CollapseBlanks(std::string text) {
  // The byte has to be unsigned: as a signed char, the bytes of non-ASCII UTF-8 text would count
  // as below a blank and be wiped out.
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' '; }, ' ');
  return Join(SplitNonEmpty(text, ' '), " ");
}

std::string HrefOf(std::string_view tag) {
  static constexpr std::string_view kAttribute = "href=";
  const std::size_t at = ToLower(tag).find(kAttribute);
  if (at == kNowhere) return "";
  std::string_view value = tag.substr(at + kAttribute.size());
  const bool isQuoted = value.starts_with('"') || value.starts_with('\'');
  const char end = isQuoted ? value.front() : ' ';
  value.remove_prefix(isQuoted ? 1 : 0);
  return Decode(std::string(value.substr(0, value.find(end))));
}

}  // namespace

std::vector<WebBlock> ReadWebPage(std::string_view html) {
  const std::string lowered = ToLower(html);
  std::vector<WebBlock> blocks;
  WebBlock block;
  // Closes the current block and opens the next; one without text is dropped. Entities are decoded
  // only here, after the tags are split, so an escaped tag stays text.
  const auto startBlock = [&](WebBlock next) {
    block.Text = Substring(Decode(CollapseBlanks(block.Text)), 0, kMaxBlockLength);
    if (!block.Text.empty()) blocks.push_back(block);
    block = std::move(next);
  };
  for (std::size_t at = 0; at < html.size() && blocks.size() < kMaxBlocks;) {
    const std::size_t open = html.find('<', at);
    // With no further tag, `open` is npos: the rest of the text is taken and the loop stops below.
    block.Text += html.substr(at, open - at);
    const std::size_t close = html.find('>', open);
    if (close == kNowhere) break;
    const std::string_view tag = html.substr(open + 1, close - open - 1);
    const bool isEnd = tag.starts_with('/');
    const std::string_view words = tag.substr(isEnd ? 1 : 0);
    const std::string name = ToLower(words.substr(0, words.find_first_of(" \t\r\n/")));
    at = close + 1;
    // Jumps to the closing tag, which is then read as usual. If there is none, `at` becomes npos
    // and the loop ends.
    if (!isEnd && std::ranges::count(kHiddenTags, name) > 0) at = lowered.find("</" + name, at);
    if (std::ranges::count(kBlockTags, name) > 0) {
      startBlock({.Link = name == "a" ? HrefOf(tag) : "", .IsHeading = !isEnd && name.starts_with('h')});
    }
  }
  startBlock({});
  return blocks;
}

std::string ResolveLink(std::string_view pageUrl, std::string_view link) {
  // A colon ahead of any slash, question mark or hash ends a scheme, so such a link is already
  // whole.
  const std::size_t firstMark = link.find_first_of(":/?#");
  if (firstMark != kNowhere && link[firstMark] == ':') return std::string(link);
  const std::string page(pageUrl.substr(0, pageUrl.find_first_of("?#")));
  const std::size_t host = page.find("//");
  const std::size_t path = page.find('/', host + 2);
  if (link.starts_with("//")) return page.substr(0, host) + std::string(link);
  if (link.starts_with('/')) return page.substr(0, path) + std::string(link);
  if (firstMark == 0) return page + std::string(link);
  // A page with nothing after its host has no path to cut; rfind would hit the slashes before the
  // host.
  return (path == kNowhere ? page : page.substr(0, page.rfind('/'))) + "/" + std::string(link);
}

}  // namespace zandrel
