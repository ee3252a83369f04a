#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

struct ImGuiContext;

namespace engine {

// A line of the debug panel: a button or, if it has a value, a field for a whole number.
struct DebugOption {
  std::string name;  // for scripts
  std::string category;
  std::string label;
  Action action;
  int* value = nullptr;
  int least = 0;
  int most = 0;
};

// Fills its rectangle with options, grouped by category. Dear ImGui lays them out, and the canvas draws the
// result like any other graphic.
class DebugPanel : public Graphic, public PressHandler, public DragHandler {
 public:
  DebugPanel();
  ~DebugPanel() override;

  // Call it once. The values must outlast the panel.
  void SetOptions(std::vector<DebugOption> options);
  // Where an option was last drawn, in the object's own space.
  Vec2 PlaceOf(size_t option) const { return _places.at(option); }

  void Describe(Fields& fields) override;
  void OnUpdate() override;
  void Draw(Batch& batch, float alpha) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { _isDown = false; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void LoadFont();
  void OnKey(const std::string& key);
  void BeginFrame();
  Action LayOut();
  bool LayOutOption(size_t index);
  Vec2 FromPanel(float x, float y) const;

  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
  std::vector<std::string> _faces;  // a character comes from the first that has it
  Texture _font;
  Mesh _mesh;
  std::vector<DebugOption> _options;
  std::vector<Vec2> _places;
  std::optional<Vec2> _pointer;
  bool _isDown = false;
  bool _wasPressed = false;  // since the last frame, however briefly
};

}  // namespace engine
