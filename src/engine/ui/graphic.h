#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Batch;
struct Texture;

// Something that the canvas above it draws, in the order of the tree, and that the pointer can hit. By itself
// it is a rectangle of plain colour. Its mesh is kept, and built again only when it is about to be drawn and
// its rectangle, colour or material has changed or it was marked dirty.
class Graphic : public Component {
 public:
  Color color;
  Material material;
  bool takesHits = true;
  Insets hitMargin;  // how far beyond its rectangle it can still be hit

  void SetVerticesDirty() { _dirty = true; }
  // In its object's own space, with the mesh effects applied.
  const Mesh& CurrentMesh();
  // How often the mesh has been built.
  int RebuildCount() const { return _rebuildCount; }

  // `alpha` is that of the canvas groups above it. A graphic that changes every frame overrides this instead
  // of PopulateMesh.
  virtual void Draw(Batch& batch, float alpha);
  // Whether a point of its object's own space hits it.
  virtual bool Contains(Vec2 localPoint) const;

  void Describe(Fields& fields) override;

 protected:
  // Fills an empty mesh.
  virtual void PopulateMesh(Mesh& mesh);
  virtual const Texture* MainTexture() const { return nullptr; }

 private:
  void Rebuild();

  Mesh _mesh;
  Rect _builtRect;
  Color _builtColor;
  Material _builtMaterial;
  int _rebuildCount = 0;
  bool _dirty = true;
};

// Takes hits and draws nothing.
class HitArea : public Graphic {
 public:
  void Draw(Batch&, float) override {}
};

// Rewrites the mesh of the graphic beside it each time that is built.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
  // Call it after changing what the effect does.
  void SetVerticesDirty();

  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace engine
