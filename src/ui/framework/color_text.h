#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace tarnwick {

// Runs a gradient over the letters of the text beside it, in place of their own colour. Their outline stays
// as it is.
class ColorText : public MeshEffect {
 public:
  Color topColor;  // or the right end's
  Color bottomColor{0, 0, 0};
  bool direction = false;  // true runs from left to right
  // For ApplyAll: the bottom and top colour of each letter.
  std::vector<std::vector<Color>> color32s;

  // Sets both colours and has the text coloured again.
  void SetColors(Color top, Color bottom);

  void ApplyGradient(std::span<Vertex> vertexList) const { ApplyAlong(1, vertexList); }
  void ApplyTransverse(std::span<Vertex> vertexList) const { ApplyAlong(0, vertexList); }
  // A vertical gradient with colours of its own for each letter.
  void ApplyAll(std::span<Vertex> vertexList) const;

  void ModifyMesh(Mesh& mesh) override;
  void Describe(Fields& fields) override;

 private:
  void ApplyAlong(int axis, std::span<Vertex> vertexList) const;
};

}  // namespace tarnwick
