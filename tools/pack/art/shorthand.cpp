/*
 * Rewrites the shorthand attributes solid, gloss and contour into plain SVG. ExpandShorthand
 * parses the text, lets Expander walk the tree, then adds the root's defaults and the type styles
 * and prints it again. What is drawn more than once moves into the root's defs under a counted id,
 * and use elements refer to it. The layers rely on inheritance: a use hands its fill and stroke
 * down to a shape that has none itself.
 */
#include "pack/art/shorthand.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/art/svg_file.h"
#include "pack/art/svg_picture.h"

namespace pack {
namespace {

// Light comes from the upper left: a solid's lit part is lifted off its shade, and has a rim of light on top.
constexpr double kLiftPerHeight = 0.15;
constexpr double kLeastLift = 4;
constexpr double kMostLift = 32;
constexpr double kLiftSlant = 0.45;
constexpr double kLeastRim = 5;
constexpr double kRimPerLift = 0.31;
constexpr double kMostRimPerHeight = 0.3;
constexpr double kRimSlant = 0.4;

constexpr char kDefaultLineWidth[] = "6";
constexpr char kLineWidthInContour[] = "5";
constexpr char kGlossOpacity[] = "0.85";
constexpr char kTypeStyles[] =
    R"(.type{font-family:"League Spartan";font-weight:900} .body{font-family:"League Spartan";font-weight:700})";

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

pugi::xml_node Append(pugi::xml_node parent, const char* name, Attributes attributes) {
  const pugi::xml_node element = parent.append_child(name);
  for (const auto& [key, value] : attributes) SetAttribute(element, key, value);
  return element;
}

void SetUnlessGiven(pugi::xml_node element, Attributes attributes) {
  for (const auto& [key, value] : attributes) {
    if (!element.attribute(key)) SetAttribute(element, key, value);
  }
}

void MoveAttributes(pugi::xml_node from, pugi::xml_node to, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const pugi::xml_attribute attribute = from.attribute(name)) to.append_copy(attribute);
    from.remove_attribute(name);
  }
}

void MakeGloss(pugi::xml_node dash, const std::string& width) {
  SetUnlessGiven(dash,
                 {{"fill", "none"}, {"stroke", "#fff"}, {"stroke-width", width}, {"opacity", kGlossOpacity}});
}

// A short arc inside the upper left of a shape.
std::string GlossArc(const Box& box) {
  // Neither side counts for more than twice the other, so the arc stays short on long shapes. A
  // box of 400 x 100 at the origin counts as 200 x 100 and gives an arc from 34,38 by way of 42,21
  // to 76,17.
  const double width = std::min(box.width, 2 * box.height);
  const double height = std::min(box.height, 2 * box.width);
  const auto at = [&](double x, double y) {
    return fmt::format("{} {}", box.x + x * width, box.y + y * height);
  };
  return fmt::format("M{}Q{} {}", at(0.17, 0.38), at(0.21, 0.21), at(0.38, 0.17));
}

class Expander {
 public:
  explicit Expander(pugi::xml_node root)
      : _defs(root.child("defs")), _ink(root.attribute("ink-color").value()) {}

  void Expand(pugi::xml_node element) {
    // A copy, because expanding a child can put a new group among the siblings or add definitions.
    const std::vector<pugi::xml_node> children(element.begin(), element.end());
    for (const pugi::xml_node child : children) Expand(child);
    // The children are plain by now and can be moved as they are. On a solid, gloss adds an arc;
    // on another element it turns the element itself into the dash.
    if (element.attribute("solid") || (IsShape(element) && element.first_child())) {
      StackSolid(element);
    } else if (const pugi::xml_attribute gloss = element.attribute("gloss")) {
      MakeGloss(element, gloss.value());
    }
    if (element.attribute("contour")) DrawTwice(element);
  }

 private:
  // Adds a definition and returns it with the reference to it.
  std::pair<pugi::xml_node, std::string> Define(const char* name) {
    const std::string id = fmt::format("s{}", _defined++);
    return {Append(_defs, name, {{"id", id}}), '#' + id};
  }

  // Turns a shape into a group: shade, light and base clipped to the shape, then its children, then its ink.
  // A shape with children but no tones keeps its flat fill.
  void StackSolid(pugi::xml_node solid) {
    const auto [shape, href] = Define(solid.name());
    MoveAttributes(solid, shape, {"d", "points", "x", "y", "width", "height", "cx", "cy", "r", "rx", "ry"});
    const auto [clipPath, clipHref] = Define("clipPath");
    Append(clipPath, "use",
           {{"href", href}, {"clip-rule", solid.attribute("fill-rule").as_string("nonzero")}});
    const std::string clip = fmt::format("url({})", clipHref);
    // Measured from the geometry alone: the stroke has stayed behind on the solid and does not
    // widen the box.
    const Box box = SvgPicture(fmt::format("<svg>{}</svg>", ToText(shape))).Extent();

    // Taken before the layers are appended, which would otherwise count as decals.
    const std::vector<pugi::xml_node> decals(solid.begin(), solid.end());
    solid.set_name("g");
    pugi::xml_node inside = Append(solid, "g", {{"clip-path", clip}});
    const pugi::xml_node paint = Append(inside, "g", {{"stroke", "none"}});
    if (solid.attribute("solid")) {
      PaintTones(solid, paint, href, clip, box);
    } else {
      Append(paint, "use", {{"href", href}});
    }
    for (const pugi::xml_node decal : decals) inside.append_move(decal);
    if (const pugi::xml_attribute gloss = solid.attribute("gloss")) {
      MakeGloss(Append(inside, "path", {{"d", GlossArc(box)}}), gloss.value());
    }
    // The ink lies outside the clipped group, so its full width shows and it covers the cut edges
    // of the decals. Moving the stroke off the group keeps the decals from inheriting it.
    const pugi::xml_node outline = Append(solid, "use", {{"href", href}, {"fill", "none"}});
    MoveAttributes(solid, outline, {"stroke"});
    // With a contour the width stays on the group: on the outline it would override the heavy
    // width that DrawTwice hands down.
    if (!solid.attribute("contour")) MoveAttributes(solid, outline, {"stroke-width"});
    SetUnlessGiven(outline, {{"stroke", _ink}});
  }

  static void PaintTones(pugi::xml_node solid, pugi::xml_node into, const std::string& href,
                         const std::string& clip, const Box& box) {
    // Read by index below, so the attribute must hold at least three colours, in the order light,
    // base, shade.
    const std::vector<std::string> tones = Words(solid.attribute("solid").value());
    // A shape 100 high gets a lift of 15 and a rim of 5 + 15 * 0.31 = 9.65. One 10 high gets the
    // least lift, 4, and its rim is cut from 6.24 to 3.
    const double lift =
        solid.attribute("lift").as_double(std::clamp(box.height * kLiftPerHeight, kLeastLift, kMostLift));
    const double rim = solid.attribute("rim").as_double(
        std::min(kLeastRim + lift * kRimPerLift, box.height * kMostRimPerHeight));
    Append(into, "use", {{"href", href}, {"fill", tones[2]}});
    // The clip moves with the group, so light and base end at the lifted outline and leave the
    // shade bare at the lower right.
    const pugi::xml_node lit = Append(
        into, "g",
        {{"transform", fmt::format("translate({} {})", -lift * kLiftSlant, -lift)}, {"clip-path", clip}});
    Append(lit, "use", {{"href", href}, {"fill", tones[0]}});
    // The offset undoes the lift and adds the rim. With a lift of 15 and a rim of 9.65, the base
    // lies 3.86 right of and 9.65 below the shape's own place, and the light shows above it.
    Append(lit, "use",
           {{"href", href},
            {"fill", tones[1]},
            {"x", fmt::to_string(lift * kLiftSlant + rim * kRimSlant)},
            {"y", fmt::to_string(lift + rim)}});
  }

  // Draws an element's content with heavy lines and again with ordinary ones, which leaves the heavy line
  // showing only around the outside.
  void DrawTwice(pugi::xml_node element) {
    auto [content, href] = Define("g");
    if (std::string_view(element.name()) != "g") {
      pugi::xml_node group = element.parent().insert_child_before("g", element);
      // On the group, the opacity fades both copies as one; left on the element, it would let the
      // heavy copy show through the ordinary one.
      MoveAttributes(element, group, {"id", "contour", "stroke-width", "opacity"});
      group.append_move(element);
      element = group;
    }
    while (element.first_child()) content.append_move(element.first_child());
    // With a contour of 12 and a width of 5, the heavy line reaches 3.5 units beyond the ordinary
    // one. Content with a stroke-width of its own is the same in both copies and gains no such
    // edge.
    SetUnlessGiven(element, {{"stroke-width", kLineWidthInContour}});
    Append(element, "use", {{"href", href}, {"stroke-width", element.attribute("contour").value()}});
    Append(element, "use", {{"href", href}});
  }

  pugi::xml_node _defs;
  std::string _ink;
  int _defined = 0;
};

}  // namespace

std::string ExpandShorthand(const std::string& linkedDrawing) {
  pugi::xml_document document;
  document.load_string(linkedDrawing.c_str());
  pugi::xml_node root = document.document_element();
  Expander(root).Expand(root);
  // The root's values are inherited by whatever sets none of its own, and a drawing that gives
  // them itself keeps them.
  SetUnlessGiven(root, {{"xmlns", "http://www.w3.org/2000/svg"},
                        {"stroke-width", kDefaultLineWidth},
                        {"stroke-linejoin", "round"},
                        {"stroke-linecap", "round"}});
  root.prepend_child("style").text() = kTypeStyles;
  return ToText(root);
}

}  // namespace pack
