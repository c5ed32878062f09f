// The scene "gallery": every widget, style and shared frame of the theme, on five pages.
#include "driver/extension.h"
#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace zandrel {
namespace {

// The frame starts with an empty "pages" panel, which BuildGallery fills. The tabs share the name
// "tab" and are matched to pages by position, so these five words must stay in the order of
// kPages.
constexpr std::string_view kFrame = R"(
<Use name="gallery" template="ui/screen_frame" text="Gallery">
  <Panel name="pages" fill="0 0 84 0"/>
  <Panel style="tabs" left="0" right="0" bottom="0">
    <Repeat each="Controls Panels Pictures Texts Effects"><Button name="tab" style="tab" text="$item"/></Repeat>
  </Panel>
</Use>)";

// In the Repeats over style names the word is used as the style, so each word must be a style of
// the theme; in the first of them it is the caption too. The list has twelve rows, numbered by $n,
// to give the Scroll something to scroll.
constexpr std::string_view kControls = R"(
<Panel layout="column" gap="24" align="top">
  <Panel layout="row" gap="20" align="center" height="120">
    <Button name="battle" style="primary large-button" text="Battle"/>
    <Button style="icon-button" icon="icon/cycle"/>
  </Panel>
  <Panel layout="grid" columns="3" cell="216 80" gap="18">
    <Repeat each="primary confirm secondary danger special plain"><Button style="$item" width="216" text="$item"/></Repeat>
    <Button style="confirm" width="216" icon="common/coin" text="2,500"/>
    <Button style="special" width="216" icon="common/diamond" text="80"/>
    <Button style="primary" width="216" text="Disabled" interactable="false"/>
  </Panel>
  <Panel layout="row" gap="16" align="center" height="64">
    <Button style="confirm small-button" text="Open"/>
    <Button style="secondary small-button" icon="common/diamond" text="12"/>
    <Toggle name="checkbox" style="checkbox"/> <Toggle style="checkbox" on="true"/> <Toggle name="switch" style="switch"/>
  </Panel>
  <Panel layout="row" gap="18" align="center" height="72">
    <Repeat each="back previous next info help add subtract"><Button style="$item"/></Repeat>
  </Panel>
  <Panel layout="row" gap="36" align="center" height="110">
    <Button style="menu-button" icon="common/gift" text="Gifts" dot.active="true"/>
    <Button style="menu-button" icon="icon/scroll-unfurled:gold" text="Quests"><Box style="count-dot" text="12"/></Button>
    <Button style="menu-button" icon="icon/calendar:gold" text="Daily"/>
    <Button style="menu-button" icon="ui/menu:ivory" icon.size="48" icon.y="0"/>
  </Panel>
  <TextField name="field" style="field" placeholder="Your name"/>
  <Scroll name="list" grow="1" layout="column" gap="10">
    <Repeat count="12">
      <Box style="row" height="76" layout="row" gap="16" padding="0 20" align="left">
        <Image sprite="common/trophy" size="48"/> <Text style="body" text="Row $n"/>
      </Box>
    </Repeat>
  </Scroll>
</Panel>)";

// In the bars `value` sets the fill and `text` is written separately, so the two have to be kept
// in step by hand: 1,800 of 3,000 is 0.6, and 120 of 3,000 is 0.04. The button "open" at the end
// is looked up by BuildGallery, which makes it show the dialog.
constexpr std::string_view kPanels = R"(
<Panel layout="column" gap="20" align="top">
  <Panel layout="grid" columns="3" cell="216 84" gap="18">
    <Repeat each="panel panel-gold panel-lit glass well pill plaque row row-own strip dialog">
      <Box style="$item" height="84"><Text style="quiet" text="$item"/></Box>
    </Repeat>
    <Box style="parchment"><Text style="body" color="ink" text="parchment"/><Box style="selection"/></Box>
  </Panel>
  <Use template="ui/section" text="Bars and marks"/>
  <Panel layout="grid" columns="2" cell="334 32" gap="16">
    <Box style="bar" value="0.84" text="842 / 1,000"/> <Box style="bar-health" value="0.6" text="1,800 / 3,000"/>
    <Box style="bar-enemy" value="0.04" text="120 / 3,000"/> <Panel><Box style="bar-thin" face="blue" value="0.5"/></Panel>
  </Panel>
  <Panel layout="row" gap="18" align="center" height="52">
    <Box style="chip" icon="common/coin" text="12,450"/> <Box style="chip" icon="common/diamond" text="380"/>
    <Box style="badge" text="NEW"/> <Box style="badge" face="green" text="-40%"/>
  </Panel>
  <Box style="divider"/>
  <Box style="band"><Text style="title" text="Middle Row · Win"/></Box>
  <Box style="tip" width="440">
    <Text style="heading" text="Diamond"/> <Text style="quiet" text="Opens a chest at once, or buys what coins cannot."/>
  </Box>
  <Button name="open" style="secondary" text="Dialog"/>
</Panel>)";

// The word after the colon in a sprite's name varies the same icon, as the chest's ten versions
// show. The three Repeats have ten words each and so fill three whole rows of the ten-column grid;
// a word more in one of them would shift the rows after it. The seven images below fill their
// grid's single row in the same way.
constexpr std::string_view kPictures = R"(
<Panel layout="column" gap="22" align="top">
  <Box style="medallion" size="300" border="8" icon="icon/dwarf-face:ivory">
    <Box style="plaque" size="260 56" bottom="-16"><Text style="heading" text="Brannoch"/></Box>
  </Box>
  <Panel layout="row" gap="20" align="center" height="190">
    <Box style="frame-common" size="140 176" icon="icon/wolf-head:ivory"/>
    <Box style="frame-rare" size="140 176" icon="icon/viking-head:ivory"/>
    <Box style="frame-epic" size="140 176" icon="icon/witch-face:ivory"/>
    <Box style="frame-legend" size="140 176" icon="icon/dragon-head:ivory"/>
  </Panel>
  <Panel layout="grid" columns="10" cell="58" gap="10">
    <Repeat each="gold ivory blue green red purple steel bronze teal pink"><Image sprite="icon/chest:$item"/></Repeat>
    <Repeat each="trophy star attack health shield mana time lock gift done"><Image sprite="common/$item"/></Repeat>
    <Repeat each="close question arrow-up arrow-down pointer ring sparkle spot rays coin"><Image sprite="ui/$item"/></Repeat>
  </Panel>
  <Panel layout="grid" columns="7" cell="84" gap="14">
    <Image sprite="ui/coin" greyed="true"/> <Image sprite="common/health" direction="up" amount="0.6"/>
    <Image style="ring-timer" amount="0.7"><Text style="number" color="gold" text="47"/></Image>
    <Image sprite="ui/ring" slice="31"/> <Image sprite="ui/star" mode="tiled" scroll="0.5 0.25" color="faint"/>
    <Image sprite="ui/coin" mode="cover" height="44"/> <Image style="spinner"/>
  </Panel>
  <Use template="ui/empty_note" text="Nothing here yet"/>
</Panel>)";

// The colour and bold tags are written with &lt; so that the xml parser passes them on as
// characters for the text to interpret; a bare < would begin an xml element. The paragraphs say
// much the same in several languages and scripts. The Chinese and Japanese ones have no spaces at
// all, so they wrap properly only if lines can break between characters.
constexpr std::string_view kTexts = R"(
<Panel layout="column" gap="12" align="top">
  <Panel layout="grid" columns="2" cell="336 84"><Text style="banner" text="Victory"/> <Text style="big-number" color="bad" text="-536"/></Panel>
  <Panel layout="grid" columns="5" cell="137 56">
    <Repeat each="title heading name body label number quiet caption small"><Text style="$item" text="$item"/></Repeat>
  </Panel>
  <Box style="panel" layout="column" gap="16" padding="20">
    <Text style="paragraph" text="Arrange thirteen cards in three rows. &lt;color=#ffe29a>&lt;b>The stronger hand&lt;/b>&lt;/color> sends its hero to attack."/>
    <Text style="paragraph" text="將十三張牌排成三墩，每一墩由牌型較大的一方派出英雄發動攻擊，直到分出勝負。"/>
    <Text style="paragraph" text="将十三张牌排成三墩，每一墩由牌型较大的一方派出英雄发动攻击，直到分出胜负。"/>
    <Text style="paragraph" text="Xếp mười ba lá bài thành ba chi. Bên có bài mạnh hơn sẽ cử anh hùng của mình tấn công."/>
    <Text style="paragraph" text="Susun tiga belas kad dalam tiga baris. Tangan yang lebih kuat menghantar wiranya menyerang."/>
    <Text style="paragraph" text="Susun tiga belas kartu dalam tiga baris. Kartu yang lebih kuat mengirim pahlawannya menyerang."/>
    <Text style="paragraph" text="十三枚のカードを三列に並べましょう。役の強い側のヒーローが攻撃を仕掛けます。"/>
    <Text style="paragraph" text="จัดไพ่สิบสามใบเป็นสามแถว ฝ่ายที่มีไพ่เหนือกว่าจะส่งฮีโร่ออกไปโจมตีคู่ต่อสู้จนกว่าจะรู้ผลแพ้ชนะ"/>
  </Box>
</Panel>)";

// The repeated effects are placed by their index, so neighbours stand 220 apart.
// PointParticlePerformer gets its settings from the Fields element, and the two empty panels,
// startPoint and endPoint, serve only as positions.
constexpr std::string_view kEffects = R"(
<Panel>
  <Use template="ui/shine" y="240"/>
  <Image sprite="icon/open-treasure-chest:gold" size="220" y="240" enter="bob"/>
  <Particles style="confetti" y="100"/>
  <Repeat each="sparkle-burst hit-burst coin-burst"><Particles style="$item" x="($i-1)*220" y="-160"/></Repeat>
  <Repeat each="twinkles embers heal-motes"><Particles style="$item" x="($i-1)*220" y="-400" size="140 60"/></Repeat>
  <Panel view="PointParticlePerformer">
    <Fields particleSprite="ui/coin" particleSize="36" particleColor="white white white/0" scaleCurve="0.5 1 1"/>
    <Panel name="startPoint" x="120" y="300"/> <Panel name="endPoint" x="320" y="500"/>
  </Panel>
</Panel>)";

// Starts inactive, so it is out of sight until "open" is tapped. BuildGallery also looks for a
// "close" button in it, which this xml does not name, so the dialog_frame template has to provide
// it.
constexpr std::string_view kDialog = R"(
<Use name="dialog" template="ui/dialog_frame" text="Golden Chest" active="false">
  <Box style="well" height="240" clip="true">
    <Use template="ui/shine" size="380"/> <Image sprite="icon/locked-chest:gold" size="170"/>
  </Box>
  <Text style="body" text="Holds 24 cards, and at least one of them is rare."/>
  <Panel layout="row" gap="20" align="center" height="84">
    <Button style="secondary" text="Later"/> <Button style="primary" icon="common/diamond" text="48"/>
  </Panel>
</Use>)";

// The position ties a page to its tab in kFrame. The loops run over the size of this array and
// index the tabs with it, so a page added here without a tab word would read past the end of the
// tabs.
constexpr std::string_view kPages[] = {kControls, kPanels, kPictures, kTexts, kEffects};

// Goes through pages and tabs together and makes just the shown index active in both, so one call
// is enough whatever was shown before. Find gives one tab, and its parent's children are then the
// whole strip; this holds only while the strip contains nothing but tabs. Each tab must have a
// part named "selected".
void ShowPage(Object& gallery, std::size_t shown) {
  for (std::size_t i = 0; i < std::size(kPages); ++i) {
    gallery.Find("pages")->Children()[i]->SetActive(i == shown);
    gallery.Find("tab")->Parent()->Children()[i]->Find("selected")->SetActive(i == shown);
  }
}

// Builds everything once and leaves the rest to the buttons' handlers; there is no loop object and
// no work for each frame. The references that the handlers capture are to objects in the scene's
// tree, which outlive this function.
void BuildGallery() {
  Object& root = Object::Create("canvas");
  root.Add<Canvas>();
  Object& gallery = InstantiateXml(kFrame, &root);
  const std::vector<Object*> tabs = gallery.Find("tab")->Parent()->Children();
  for (std::size_t i = 0; i < std::size(kPages); ++i) {
    // Pages are added in the order of the array, so child i of "pages" is kPages[i], which
    // ShowPage relies on.
    InstantiateXml(kPages[i], gallery.Find("pages"));
    // The index is captured by value, so each tab keeps its own page number after the loop has
    // moved on.
    tabs[i]->Get<Button>()->OnClick = [&gallery, i] { ShowPage(gallery, i); };
  }
  // Until this call the new pages are all as their xml made them, and no tab has been marked by
  // ShowPage. It has to follow the loop, since it indexes all five children.
  ShowPage(gallery, 0);

  // Placed under the root beside the gallery and not within a page, so switching pages does not
  // hide it.
  Object& dialog = InstantiateXml(kDialog, &root);
  gallery.Find("open")->Get<Button>()->OnClick = [&dialog] { dialog.SetActive(true); };
  // The handlers only switch the dialog on and off; the same object is kept, so it can be opened
  // any number of times.
  dialog.Find("close")->Get<Button>()->OnClick = [&dialog] { dialog.SetActive(false); };
}

// Passes the building function itself, without ComposeScene or a list of modules, as nothing in
// this scene is injected.
const bool kIsRegistered = RegisterTestScene("gallery", BuildGallery);

}  // namespace
}  // namespace zandrel
