/*
 * Keeps a mesh for each graphic and hands it to the batch. Draw asks CurrentMesh, which rebuilds
 * when the rectangle, colour or material differs from the last build or the dirty flag is set. A
 * rebuild fills the mesh, then lets the active effects on the object change it in component order.
 */
#include "engine/ui/graphic.h"

#include "engine/render/batch.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(HitArea);

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("material", material);
  fields("takesHits", takesHits);
  fields("hitMargin", hitMargin);
}

const Mesh& Graphic::CurrentMesh() {
  if (_dirty || _builtRect != Host().LocalRect() || _builtColor != color || _builtMaterial != material)
    Rebuild();
  return _mesh;
}

void Graphic::Rebuild() {
  // Cleared before the build, so that a call to SetVerticesDirty during it leads to another one.
  _dirty = false;
  _builtRect = Host().LocalRect();
  _builtColor = color;
  _builtMaterial = material;
  ++_rebuildCount;
  _mesh.Clear();
  PopulateMesh(_mesh);
  for (Component* component : Host().ComponentList()) {
    auto* effect = dynamic_cast<MeshEffect*>(component);
    if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(_mesh);
  }
}

void Graphic::PopulateMesh(Mesh& mesh) { mesh.AddQuad(Host().LocalRect(), {{0, 0}, {1, 1}}, color); }

void Graphic::Draw(Batch& batch, float alpha) {
  // The groups' alpha goes in beside the mesh, not into its vertices, so a fade needs no rebuild.
  batch.Add(CurrentMesh(), Host().LocalToWorld(), {MainTexture(), Color{}.WithAlpha(alpha), &material});
}

bool Graphic::Contains(Vec2 localPoint) const {
  const Rect rect = Host().LocalRect();
  return Rect{rect.min - Vec2(hitMargin.left, hitMargin.bottom),
              rect.max + Vec2(hitMargin.right, hitMargin.top)}
      .Contains(localPoint);
}

void MeshEffect::SetVerticesDirty() {
  if (const auto graphic = Host().Get<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace engine
