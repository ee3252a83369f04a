/*
 * Runs Dear ImGui inside a canvas graphic. SetOptions makes the context and the font; until then
 * updating and drawing do nothing. Pointer and key handlers only record input, which the next
 * update feeds into an ImGui frame, and Draw turns the finished draw lists into meshes for the
 * batch. ImGui works on one global current context, so each way in that uses it first selects the
 * panel's own.
 */
#include "engine/platform/debug_panel.h"

#include <imgui.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kFontSize = 60;
constexpr float kStyleScale = 3;
constexpr float kShortestFrame = 1e-4f;
constexpr float kFieldShare = 0.62f;  // of a line; its label has the rest

Color ToColor(ImU32 packed) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
  return {color.x, color.y, color.z, color.w};
}

}  // namespace

REGISTER_COMPONENT(DebugPanel);

DebugPanel::DebugPanel() : _context(nullptr, ImGui::DestroyContext) {}

DebugPanel::~DebugPanel() = default;

void DebugPanel::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("faces", _faces);
}

void DebugPanel::SetOptions(std::vector<DebugOption> options) {
  _options = std::move(options);
  // Gives each option a place from the start, so that PlaceOf can be asked before the first
  // layout.
  _places.resize(_options.size());
  _context.reset(ImGui::CreateContext());
  ImGui::SetCurrentContext(_context.get());
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its window settings to a file.
  io.IniFilename = nullptr;
  // Maps each key to its own number, so that OnKey can use the ImGuiKey values as indices into
  // KeysDown.
  for (const int key : {ImGuiKey_Backspace, ImGuiKey_Enter}) io.KeyMap[key] = key;
  ImGui::GetStyle().FrameRounding = ImGui::GetStyle().WindowRounding = 6;
  ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1;
  ImGui::GetStyle().ScaleAllSizes(kStyleScale);
  // Needs the options in place, since it collects the characters of their texts, and the context
  // to be current.
  LoadFont();
  // Comes after the context is made, because OnKey uses it without a test.
  App().keyPressed.Add({this, &DebugPanel::OnKey});
}

void DebugPanel::LoadFont() {
  ImFontGlyphRangesBuilder characters;
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  characters.AddRanges(atlas.GetGlyphRangesDefault());
  // Beyond the default range only characters found in these texts are put into the font.
  for (const DebugOption& option : _options) characters.AddText((option.category + option.label).c_str());
  ImVector<ImWchar> ranges;
  characters.BuildRanges(&ranges);

  // The atlas neither copies nor frees these bytes, so they must stay alive and in place until the
  // texture is built below.
  std::vector<std::string> files(_faces.size());
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;
  config.OversampleH = 1;
  for (size_t i = 0; i < files.size(); ++i) {
    files[i] = Assets().Read(_faces[i]);
    // Faces after the first are merged into it, so that together they act as one font.
    config.MergeMode = i > 0;
    atlas.AddFontFromMemoryTTF(files[i].data(), static_cast<int>(files[i].size()), kFontSize, &config,
                               ranges.Data);
  }
  unsigned char* coverage = nullptr;
  atlas.GetTexDataAsAlpha8(&coverage, &_font.width, &_font.height);
  PixelBytes pixels;
  // Repeats each coverage byte in all four channels: 128 becomes 128, 128, 128, 128, which is
  // white already multiplied by its alpha.
  for (int i = 0; i < _font.width * _font.height; ++i) pixels.append(4, static_cast<char>(coverage[i]));
  _font.readPixels = [pixels = std::move(pixels)] { return pixels; };
  // Drops the atlas's pointers into the files, which are freed on return.
  atlas.ClearInputData();
}

void DebugPanel::OnPointerDown(const PointerEvent& event) {
  // The second flag lasts until the next frame has seen it, so a press and release between two
  // frames still clicks.
  _isDown = _wasPressed = true;
  OnDrag(event);
}

void DebugPanel::OnDrag(const PointerEvent& event) { _pointer = ScreenToLocal(Host(), event.position); }

// The fields hold numbers, so digits are all that needs typing.
void DebugPanel::OnKey(const std::string& key) {
  ImGui::SetCurrentContext(_context.get());
  ImGuiIO& io = ImGui::GetIO();
  // "Keypad 7" becomes "7" and "Keypad Enter" becomes "Enter". Names longer than one character,
  // such as "Space", type nothing.
  const std::string_view sign =
      std::string_view(key).substr(key.starts_with("Keypad ") ? key.find(' ') + 1 : 0);
  if (sign.size() == 1) io.AddInputCharacter(sign.front());
  if (sign == "Backspace") io.KeysDown[ImGuiKey_Backspace] = true;
  if (sign == "Return" || sign == "Enter") io.KeysDown[ImGuiKey_Enter] = true;
}

// The action runs last, because it may do anything to the game.
void DebugPanel::OnUpdate() {
  if (!_context) return;
  BeginFrame();
  const Action chosen = LayOut();
  ImGui::Render();
  // Key releases are not reported to the panel, so each key is let go after one frame. Otherwise
  // ImGui would take it as held down.
  std::ranges::fill(ImGui::GetIO().KeysDown, false);
  chosen();
}

void DebugPanel::BeginFrame() {
  ImGui::SetCurrentContext(_context.get());
  ImGuiIO& io = ImGui::GetIO();
  const Rect rect = Host().LocalRect();
  io.DisplaySize = {rect.Size().x, rect.Size().y};
  // ImGui insists on a time step above zero, which a frame might not have.
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  // With a rectangle from (-200, -100) to (200, 100), the local point (0, 60) becomes (200, 40)
  // from the top left corner.
  if (_pointer) io.MousePos = {_pointer->x - rect.min.x, rect.max.y - _pointer->y};
  // The exchange must come first: behind a true _isDown it would be skipped, and the flag would
  // outlive the press.
  io.MouseDown[0] = std::exchange(_wasPressed, false) || _isDown;
  ImGui::NewFrame();
}

Action DebugPanel::LayOut() {
  ImGui::SetNextWindowPos({});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("Debug options", nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse);
  Action chosen;
  bool isOpen = false;
  for (size_t i = 0; i < _options.size(); ++i) {
    // Only the option just before is compared, so those of one category must stand together to
    // share a header.
    if (i == 0 || _options[i].category != _options[i - 1].category) {
      isOpen = ImGui::CollapsingHeader(_options[i].category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    }
    // Options in a closed group are not laid out and keep the place they last had.
    if (isOpen && LayOutOption(i)) chosen = _options[i].action;
  }
  ImGui::End();
  return chosen;
}

// Whether it is a button that was pressed.
bool DebugPanel::LayOutOption(size_t index) {
  const DebugOption& option = _options[index];
  ImGui::Indent();
  const float width = ImGui::GetContentRegionAvail().x;
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  // One font size to the right of the corner and half of one down, 60 and 30, so that the place is
  // not on the very edge.
  _places[index] = FromPanel(corner.x + kFontSize, corner.y + kFontSize / 2);
  bool pressed = false;
  if (option.value) {
    ImGui::SetNextItemWidth(width * kFieldShare);
    ImGui::InputInt(option.label.c_str(), option.value);
    *option.value = std::clamp(*option.value, option.least, option.most);
  } else {
    pressed = ImGui::Button(option.label.c_str(), {width, 0});
  }
  ImGui::Unindent();
  return pressed;
}

// ImGui counts from the top left corner, downwards.
Vec2 DebugPanel::FromPanel(float x, float y) const {
  const Rect rect = Host().LocalRect();
  return {rect.min.x + x, rect.max.y - y};
}

void DebugPanel::Draw(Batch& batch, float alpha) {
  if (!_context) return;
  ImGui::SetCurrentContext(_context.get());
  const ImDrawData* data = ImGui::GetDrawData();
  // There is nothing to draw until the first update has rendered a frame.
  if (!data) return;
  const std::optional<Rect> outerClip = batch.Clip();
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    _mesh.Clear();
    for (const ImDrawVert& vertex : list->VtxBuffer) {
      _mesh.vertices.push_back(
          {FromPanel(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, ToColor(vertex.col)});
    }
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
      // The commands of a list share its vertices, so only the indices change from one to the
      // next.
      _mesh.indices.assign(first, first + command.ElemCount);
      const ImVec4& clip = command.ClipRect;
      // The clip is left, top, right, bottom, counted downwards, so its bottom, w, gives the lower
      // corner here.
      batch.SetClip(Host().LocalToWorld().Bounds({FromPanel(clip.x, clip.w), FromPanel(clip.z, clip.y)}));
      batch.Add(_mesh, Host().LocalToWorld(), {&_font, {1, 1, 1, alpha}});
    }
  }
  // Gives the graphics drawn after this one the clip that was set before it.
  batch.SetClip(outerClip);
}

}  // namespace engine
