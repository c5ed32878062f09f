/*
 * Turns an element's attributes into a BuildStep, a function that later puts the widget on an
 * object. Values are converted and checked while reading, and the step captures the results, so
 * building needs no more XML. ReadWidget picks the reader by tag, Convert picks the form of a
 * value by the type it goes into, and Settings collects setter calls to replay on the finished
 * widget. AddImpliedParts works earlier, on the element tree itself: it gives a Scroll the content
 * panel that the step of ReadScroll looks for by name.
 */
#include "engine/assets/widget_readers.h"

#include <algorithm>

#include "engine/assets/element.h"
#include "engine/assets/library.h"
#include "engine/scene/object.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/particle_emitter.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"

namespace zandrel {
namespace {

// The type of the target chooses the overload, so an attribute of a new type needs one more here.
// Overloads have to stand above the templates that call them, or those will not find them.
void Convert(const Value& value, float& out) { out = value.Float(); }
void Convert(const Value& value, int& out) { out = value.Int(); }
void Convert(const Value& value, bool& out) { out = value.Bool(); }
void Convert(const Value& value, Vec2& out) { out = value.Pair(); }
void Convert(const Value& value, Color& out) { out = value.Color(); }
void Convert(const Value& value, Sprite& out) { out = ReadSprite(value); }
void Convert(const Value& value, std::string& out) { out = value.String(); }

void Convert(const Value& value, Font& out) {
  out = value.OneOf<Font>(
      {{"Sans", Font::Sans}, {"SansBold", Font::SansBold}, {"Serif", Font::Serif}, {"SerifBold", Font::SerifBold}});
}

void Convert(const Value& value, Gradient& out) {
  using enum Gradient;
  out = value.OneOf<Gradient>({{"vertical", Vertical}, {"horizontal", Horizontal}, {"radial", Radial}});
}

void Convert(const Value& value, FillDirection& out) {
  using enum FillDirection;
  out = value.OneOf<FillDirection>({{"right", Right},
                                    {"left", Left},
                                    {"up", Up},
                                    {"down", Down},
                                    {"clockwise", Clockwise},
                                    {"anticlockwise", Anticlockwise}});
}

void Convert(const Value& value, ImageMode& out) {
  using enum ImageMode;
  out = value.OneOf<ImageMode>(
      {{"fit", Fit}, {"cover", Cover}, {"stretch", Stretch}, {"sliced", Sliced}, {"tiled", Tiled}});
}

// "gold" runs from the theme's gold down to its gold-dark.
void Convert(const Value& value, Paint& out) {
  out.Top = value.Color();
  // A colour without a dark partner paints flat. So does "gold/0.5": it asks for "gold/0.5-dark",
  // whose opacity is not a number, and the bottom falls back to the top.
  out.Bottom = Library::Get().FindColor(value.String() + "-dark").value_or(out.Top);
}

template <typename T>
void Convert(const Value& value, std::optional<T>& out) {
  // "none" clears a value that was set before, while a missing attribute never gets here and
  // leaves it alone.
  if (value.String() == "none") return out.reset();
  Convert(value, out.emplace());
}

// Leaves `out` as it is without the attribute.
template <typename T>
void Read(AttributeReader& attributes, std::string_view name, T& out) {
  if (const std::optional<Value> value = attributes[name]) Convert(*value, out);
}

template <typename T>
T ReadOr(AttributeReader& attributes, std::string_view name, T fallback) {
  // `fallback` is a copy, overwritten only if the attribute is there.
  Read(attributes, name, fallback);
  return fallback;
}

// The setter calls that an element's attributes stand for.
template <typename Widget>
class Settings {
 public:
  // Calls run in the order they were added, so of two that set the same property the later one
  // wins.
  void Add(std::function<void(Widget&)> call) { calls_.push_back(std::move(call)); }

  // The setter's parameter type selects the Convert overload. Owner is separate from Widget so
  // that a derived widget can use setters of its base, as Toggle does with those of Button.
  template <typename Owner, typename T>
  void Read(AttributeReader& attributes, std::string_view name, void (Owner::*setter)(T)) {
    const std::optional<Value> value = attributes[name];
    if (!value) return;
    // The call runs long after `value` is gone, so text is kept as a string of its own and not as
    // a view.
    std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T> argument{};
    Convert(*value, argument);
    Add([setter, argument](Widget& widget) { (widget.*setter)(argument); });
  }

  void ApplyTo(Widget& widget) const {
    for (const auto& call : calls_) call(widget);
  }

 private:
  std::vector<std::function<void(Widget&)>> calls_;
};

// Shorthands are read before the attributes they cover: paint sets both colours, then color and
// color2 may each replace one. The border's paint and colours work the same way.
BoxStyle ReadBoxStyle(AttributeReader& attributes) {
  BoxStyle style;
  // A border alone gives a hollow box. This has to come before the colours, which fill it again.
  if (attributes["border"]) style.Color = style.Color.WithAlpha(0);
  // paint="none" comes out empty, like a missing paint, and leaves the colours as they are.
  if (const auto paint = ReadOr<std::optional<Paint>>(attributes, "paint", {})) {
    style.Color = paint->Top;
    style.Color2 = paint->Bottom;
  }
  Read(attributes, "color", style.Color);
  Read(attributes, "color2", style.Color2);
  Read(attributes, "gradient", style.Gradient);
  Read(attributes, "radius", style.Radius);
  Read(attributes, "border", style.Border);
  if (const auto paint = ReadOr<std::optional<Paint>>(attributes, "borderPaint", {})) {
    style.BorderColor = paint->Top;
    style.BorderColor2 = paint->Bottom;
  }
  Read(attributes, "borderColor", style.BorderColor);
  Read(attributes, "borderColor2", style.BorderColor2);
  Read(attributes, "shadow", style.Shadow);
  Read(attributes, "shadowColor", style.ShadowColor);
  Read(attributes, "shadowOffset", style.ShadowOffset);
  Read(attributes, "gloss", style.Gloss);
  Read(attributes, "lip", style.Lip);
  Read(attributes, "lipColor", style.LipColor);
  Read(attributes, "additive", style.Additive);
  return style;
}

BuildStep ReadBox(AttributeReader& attributes) {
  BoxStyle style = ReadBoxStyle(attributes);
  Read(attributes, "direction", style.Direction);
  Settings<Box> settings;
  // The tint and the amount go through setters of the box, not through its style.
  settings.Read(attributes, "tint", &Box::SetColor);
  settings.Read(attributes, "amount", &Box::SetFillAmount);
  return [style, settings](Object& object) {
    Box& box = object.Add<Box>();
    box.SetStyle(style);
    settings.ApplyTo(box);
  };
}

// Panels, buttons and the like draw a box of their own once they are given a colour or a border.
BuildStep ReadBackground(AttributeReader& attributes) {
  // The style is read even if no box is drawn, so a malformed value still fails. A radius alone is
  // read but draws nothing.
  const BoxStyle style = ReadBoxStyle(attributes);
  if (!attributes["color"] && !attributes["paint"] && !attributes["border"]) return [](Object&) {};
  return [style](Object& object) { object.Add<Box>().SetStyle(style); };
}

BuildStep ReadImage(AttributeReader& attributes) {
  ImageStyle style;
  // A slice implies the sliced mode. It is set before mode is read, so an explicit mode wins.
  if (attributes["slice"]) style.Mode = ImageMode::Sliced;
  Read(attributes, "mode", style.Mode);
  Read(attributes, "slice", style.Slice);
  Read(attributes, "paint", style.Paint);
  Read(attributes, "shadow", style.Shadow);
  Read(attributes, "direction", style.Direction);
  Read(attributes, "scroll", style.Scroll);
  Read(attributes, "additive", style.Additive);
  Settings<Image> settings;
  settings.Read(attributes, "color", &Image::SetColor);
  // Another name for color; with both given, this call runs last and wins.
  settings.Read(attributes, "tint", &Image::SetColor);
  settings.Read(attributes, "amount", &Image::SetFillAmount);
  // An image may go without a sprite, but one that is named must exist, or ReadSprite fails.
  return [style, settings, sprite = ReadOr(attributes, "sprite", Sprite())](Object& object) {
    Image& image = object.Add<Image>();
    image.SetStyle(style);
    image.SetSprite(sprite);
    settings.ApplyTo(image);
  };
}

BuildStep ReadParticles(AttributeReader& attributes) {
  ParticleStyle style;
  // Particles have to name their sprite, unlike an image.
  style.Sprite = ReadSprite(attributes.Required("sprite"));
  Read(attributes, "burst", style.Burst);
  Read(attributes, "rate", style.Rate);
  Read(attributes, "duration", style.Duration);
  Read(attributes, "playOnEnable", style.PlayOnEnable);
  Read(attributes, "prewarm", style.Prewarm);
  Read(attributes, "ambient", style.Ambient);
  Read(attributes, "life", style.LifeRange);
  Read(attributes, "speed", style.SpeedRange);
  Read(attributes, "particleSize", style.SizeRange);
  Read(attributes, "angle", style.AngleRange);
  Read(attributes, "spin", style.SpinRange);
  Read(attributes, "gravity", style.Gravity);
  Read(attributes, "drag", style.Drag);
  Read(attributes, "endScale", style.EndScale);
  Read(attributes, "color", style.Color);
  // Falls back to the first colour, so it must be read after it; with color alone, all of the
  // range is that colour.
  style.Color2 = ReadOr(attributes, "color2", style.Color);
  Read(attributes, "additive", style.Additive);
  return [style](Object& object) { object.Add<ParticleEmitter>().SetStyle(style); };
}

// The settings that a text shares with both the label and the placeholder of a text field.
Settings<Text> ReadLettering(AttributeReader& attributes) {
  Settings<Text> settings;
  settings.Read(attributes, "font", &Text::SetFont);
  settings.Read(attributes, "fontSize", &Text::SetFontSize);
  // This is a point such as "top", but Settings::Read would convert a Vec2 as a pair of numbers,
  // so the call is added by hand.
  if (const auto align = attributes["align"]) {
    settings.Add([point = align->Point()](Text& text) { text.SetAlignment(point); });
  }
  return settings;
}

BuildStep ReadText(AttributeReader& attributes) {
  Settings<Text> settings = ReadLettering(attributes);
  // Added before color and color2, so that their calls run after it.
  if (const auto paint = ReadOr<std::optional<Paint>>(attributes, "paint", {})) {
    settings.Add([paint](Text& text) {
      text.SetColor(paint->Top);
      text.SetBottomColor(paint->Bottom);
    });
  }
  settings.Read(attributes, "color", &Text::SetColor);
  settings.Read(attributes, "color2", &Text::SetBottomColor);
  settings.Read(attributes, "minFontSize", &Text::SetMinFontSize);
  settings.Read(attributes, "lineSpacing", &Text::SetLineSpacing);
  settings.Read(attributes, "wrap", &Text::SetWrap);
  settings.Read(attributes, "ellipsis", &Text::SetEllipsis);
  settings.Read(attributes, "markup", &Text::SetMarkup);
  settings.Read(attributes, "verticalOverflow", &Text::SetVerticalOverflow);
  settings.Read(attributes, "horizontalOverflow", &Text::SetHorizontalOverflow);
  settings.Read(attributes, "outlineWidth", &Text::SetOutlineWidth);
  settings.Read(attributes, "outlineColor", &Text::SetOutlineColor);
  settings.Read(attributes, "shadowOffset", &Text::SetShadowOffset);
  settings.Read(attributes, "shadowColor", &Text::SetShadowColor);
  settings.Read(attributes, "text", &Text::SetText);
  settings.Read(attributes, "key", &Text::SetKey);
  return [settings](Object& object) { settings.ApplyTo(object.Add<Text>()); };
}

BuildStep ReadTextField(AttributeReader& attributes) {
  Settings<Text> label = ReadLettering(attributes);
  // Copied before any colour is added, so the two share their lettering but each has its own
  // colour.
  Settings<Text> placeholder = label;
  label.Read(attributes, "color", &Text::SetColor);
  placeholder.Read(attributes, "placeholderColor", &Text::SetColor);
  placeholder.Read(attributes, "placeholder", &Text::SetText);
  placeholder.Read(attributes, "placeholderKey", &Text::SetKey);
  Settings<TextField> settings;
  settings.Read(attributes, "multiline", &TextField::SetMultiline);
  settings.Read(attributes, "characterLimit", &TextField::SetCharacterLimit);
  settings.Read(attributes, "interactable", &TextField::SetInteractable);
  if (const auto padding = attributes["padding"]) {
    // The insets are converted now, so a malformed padding fails while reading and not while
    // building.
    settings.Add([insets = ReadPadding(*padding)](TextField& field) { field.SetPadding(insets); });
  }
  return [label, placeholder, settings](Object& object) {
    TextField& field = object.Add<TextField>();
    settings.ApplyTo(field);
    label.ApplyTo(field.Label());
    placeholder.ApplyTo(field.Placeholder());
  };
}

template <typename Widget>
BuildStep ReadPressable(AttributeReader& attributes, Settings<Widget> settings) {
  // These are setters of Button, so Widget must be Button or derive from it. They run after any
  // calls that `settings` already holds.
  settings.Read(attributes, "sinks", &Button::SetSinks);
  settings.Read(attributes, "greys", &Button::SetGreys);
  settings.Read(attributes, "interactable", &Button::SetInteractable);
  return [settings, background = ReadBackground(attributes)](Object& object) {
    background(object);
    settings.ApplyTo(object.Add<Widget>());
  };
}

BuildStep ReadButton(AttributeReader& attributes) { return ReadPressable<Button>(attributes, {}); }

BuildStep ReadToggle(AttributeReader& attributes) {
  Settings<Toggle> settings;
  // The marks are looked up when the step runs, so the children must have been built by then. The
  // call is added before "on", so the marks are in place when the state is set.
  settings.Add([](Toggle& toggle) { toggle.SetMarks(toggle.GetObject().Find("on"), toggle.GetObject().Find("off")); });
  settings.Read(attributes, "on", &Toggle::SetOnSilently);
  return ReadPressable(attributes, std::move(settings));
}

struct ScrollAxes {
  bool Horizontal;
  bool Vertical;
};

// Without a direction the view scrolls along its layout: sideways for a row, otherwise up and
// down.
ScrollAxes ReadScrollAxes(AttributeReader& attributes) {
  const std::optional<Value> direction = attributes["direction"];
  const bool isRow = attributes.Source().Get("layout") == "row";
  if (!direction) return {isRow, !isRow};
  return direction->OneOf<ScrollAxes>(
      {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}});
}

BuildStep ReadScroll(AttributeReader& attributes) {
  return [axes = ReadScrollAxes(attributes), background = ReadBackground(attributes)](Object& object) {
    background(object);
    ScrollView& view = object.Add<ScrollView>();
    view.SetHorizontal(axes.Horizontal);
    view.SetVertical(axes.Vertical);
    // The parts are known by name among the direct children, which have to exist when this step
    // runs.
    for (Object* child : object.Children()) {
      if (child->Name() == "content") view.SetContent(*child);
      if (child->Name() == "thumb") view.SetScrollBar(*child);
    }
  };
}

// The content takes the scroll view's layout and children, and hangs from the edge that scrolling starts at.
void AddScrollContent(Element& scroll) {
  AttributeReader attributes(scroll);
  // Has to be read before the loop below takes the layout away, since the direction may follow
  // from it.
  const ScrollAxes axes = ReadScrollAxes(attributes);
  Element content{"Panel", {}, {}, scroll.Origin};
  content.Set({"name", "content", scroll.Origin});
  // An edge at 0 pins the content there. When scrolling is vertical only, the horizontal axis has
  // neither edge nor size, so the content fills the width of the view.
  if (axes.Vertical) content.Set({"top", "0", scroll.Origin});
  if (axes.Horizontal) content.Set({"left", "0", scroll.Origin});
  // Once the layout has moved to the content, ReadScrollAxes would take a row for a vertical view,
  // so the direction is written down. Both axes at once come only from an explicit direction,
  // which is still there.
  if (!axes.Vertical) scroll.Set({"direction", "horizontal", scroll.Origin});
  for (const char* name : {"layout", "gap", "padding", "align", "columns", "cell", "centerLastRow"}) {
    if (std::optional<Attribute> attribute = scroll.Take(name)) content.Set(std::move(*attribute));
  }
  // Data and the thumb stay with the scroll view; all other children move into the content.
  std::vector<Element> outside;
  for (Element& child : scroll.Children) {
    (child.IsData() || child.Get("name") == "thumb" ? outside : content.Children).push_back(std::move(child));
  }
  outside.insert(outside.begin(), std::move(content));
  scroll.Children = std::move(outside);
}

// `sameTextSize` names the labels inside that shrink together, such as the captions of a row of buttons.
BuildStep ReadPanel(AttributeReader& attributes) {
  BuildStep background = ReadBackground(attributes);
  const std::optional<Value> together = attributes["sameTextSize"];
  if (!together) return background;
  return [background, name = together->String()](Object& object) {
    background(object);
    // Made inside the step, so each panel built from this element has a group of its own. The
    // labels are searched through the whole subtree, which must be complete by then.
    const auto group = std::make_shared<TextSizeGroup>();
    for (Text* text : object.GetAllInChildren<Text>()) {
      if (text->GetObject().Name() == name) text->JoinSizeGroup(group);
    }
  };
}

// A new widget needs a reader of this form and a row here; the error in ReadWidget lists the tags
// from the same table.
constexpr std::pair<std::string_view, BuildStep (*)(AttributeReader&)> kReaders[] = {
    {"Panel", ReadPanel},        {"Box", ReadBox},       {"Image", ReadImage},   {"Text", ReadText},
    {"Button", ReadButton},      {"Toggle", ReadToggle}, {"Scroll", ReadScroll}, {"TextField", ReadTextField},
    {"Particles", ReadParticles}};

}  // namespace

// A Scroll that has its own child named "content" stays as written, which also makes a second call
// harmless. It moves attributes and children, so it must run before the element is read.
void AddImpliedParts(Element& element) {
  const auto isContent = [](const Element& child) { return child.Get("name") == "content"; };
  if (element.Tag == "Scroll" && std::ranges::none_of(element.Children, isContent)) AddScrollContent(element);
}

BuildStep ReadWidget(AttributeReader& attributes) {
  // Collected along the way, so that after a search without a match it holds every tag for the
  // message.
  std::string tags;
  for (const auto& [tag, read] : kReaders) {
    if (tag == attributes.Source().Tag) return read(attributes);
    tags.append(" ").append(tag);
  }
  attributes.Source().Fail("unknown element; widgets are" + tags);
}

// Checks the sprite while the template is read, so a wrong key is reported at its place in the
// file and not when an object is built.
Sprite ReadSprite(const Value& key) {
  Sprite sprite(key.String());
  if (sprite.IsMissing()) key.Fail("there is no sprite '" + key.String() + "'");
  return sprite;
}

}  // namespace zandrel
