/*
 * Recolours a text's vertices by where they lie within the bounds of all its letters. ModifyMesh
 * leaves out the outline vertices and picks the axis; SetColors only stores the colours and marks
 * the vertices dirty.
 */
#include "ui/framework/color_text.h"

#include "engine/scene/fields.h"

namespace tarnwick {

REGISTER_COMPONENT(ColorText);

namespace {

constexpr size_t kVerticesPerLetter = 4;

Rect BoundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

float FractionAlong(int axis, const Rect& bounds, const Vertex& vertex) {
  // With bounds from 10 to 30, a vertex at 25 gives (25 - 10) / 20 = 0.75, three quarters of the
  // way from the bottom colour to the top one.
  return Clamp01((vertex.position[axis] - bounds.min[axis]) / bounds.Size()[axis]);
}

}  // namespace

void ColorText::Describe(Fields& fields) {
  fields("topColor", topColor);
  fields("bottomColor", bottomColor);
  fields("direction", direction);
}

void ColorText::SetColors(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
  SetVerticesDirty();
}

// A text's mesh ends with its letters; the outlines before them are the same shapes, swollen.
void ColorText::ModifyMesh(Mesh& mesh) {
  const auto isOutline = [](const Vertex& vertex) { return vertex.swell > 0; };
  // The binary search relies on every outline vertex standing before the first letter vertex.
  const std::span letters(std::ranges::partition_point(mesh.vertices, isOutline), mesh.vertices.end());
  direction ? ApplyTransverse(letters) : ApplyGradient(letters);
}

void ColorText::ApplyAlong(int axis, std::span<Vertex> vertexList) const {
  // Taken over all the letters, so that several lines share one gradient.
  const Rect bounds = BoundsOf(vertexList);
  for (Vertex& vertex : vertexList)
    vertex.color = Lerp(bottomColor, topColor, FractionAlong(axis, bounds, vertex));
}

void ColorText::ApplyAll(std::span<Vertex> vertexList) const {
  const Rect bounds = BoundsOf(vertexList);
  // Vertices 0 to 3 use the first entry, 4 to 7 the second. With two entries for three letters,
  // only 8 of the 12 vertices are coloured and the last letter keeps its colour.
  for (size_t i = 0; i < std::min(vertexList.size(), color32s.size() * kVerticesPerLetter); ++i) {
    const std::vector<Color>& colors = color32s[i / kVerticesPerLetter];
    if (colors.size() >= 2)
      vertexList[i].color = Lerp(colors[0], colors[1], FractionAlong(1, bounds, vertexList[i]));
  }
}

}  // namespace tarnwick
