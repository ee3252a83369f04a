/*
 * Draws a rig's animations as one sheet of poses and answers with the space they cover. The sheet
 * owns a scene object with a skeleton, and ForEachPose brings that skeleton into each pose for
 * whoever visits. Measure has to run before Draw: it needs the object at its first scale and
 * position, and Draw changes both. The area it finds gives every cell the same scale and the same
 * place for the origin.
 */
#include "engine/animation/world_skeleton.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_layout.h"
#include "play/player/command.h"

namespace play {
namespace {

using namespace engine;

constexpr int kInstants = 6;
constexpr float kLargestCell = 300;
constexpr float kTallestSheet = 1800;
constexpr float kLabelHeight = 28;
constexpr float kMargin = 1.08f;
constexpr Color kSky = Color::FromBytes(143, 208, 232);
constexpr Color kGuideLine = Color::FromBytes(46, 22, 32, 50);

// One picture of a rig: a row for each animation, at even instants from its start to its end, all to one
// scale and with lines through the rig's origin.
class ContactSheet {
 public:
  ContactSheet(const RigPtr& rig, const std::string& skin) : _rig(rig), _skin(skin) {
    for (const RigAnimation& animation : rig->animations) _rows.push_back(&animation);
    // A rig without animations still gets one row, whose null stands for the pose the rig has by
    // itself. The loops and the label check for it.
    if (_rows.empty()) _rows.push_back(nullptr);
  }
  ~ContactSheet() { _object->Destroy(); }

  // What all the poses cover, in world units.
  Rect Measure() {
    const Rect everywhere = Rect::Around({}, Vec2(200));
    Batch batch;
    batch.SetView(everywhere);
    ForEachPose([&](int, int) { _skeleton->Draw(batch); });
    Rect covered;
    for (const PackedVertex& vertex : batch.Vertices()) {
      // The batch holds positions relative to its view, from -1 to 1. Since that view is centred
      // on the origin, multiplying by its upper corner leads back to world units.
      covered = covered.Union(Rect::Around(vertex.position * everywhere.max, {}));
    }
    return covered;
  }

  Picture Draw(const Rect& covered) {
    // The lower bound keeps the divisions below from a zero when nothing is drawn.
    const Vec2 extent = glm::max(covered.Size() * kMargin, Vec2(0.1f));
    // Up to six rows get the full 300 pixels; ten rows get 180 each, so that the sheet doesn't
    // grow without end.
    const float tallest = std::min(kLargestCell, kTallestSheet / _rows.size());
    const float scale = std::min(kLargestCell / extent.x, tallest / extent.y);
    // With one row and an extent of 2 by 4 the scale is min(150, 75) = 75, the cell 150 by 328 and
    // the sheet 900 by 328. A narrow rig still gets 150 pixels, which leaves room for the label.
    const Vec2 cell = glm::ceil(glm::max(extent * scale, Vec2(kLargestCell / 2, 0))) + Vec2(0, kLabelHeight);
    const Vec2 size = cell * Vec2(kInstants, _rows.size());
    Frame frame{kSky};
    frame.batch.SetView({{}, size});
    _object->SetLocalScale(scale);
    ForEachPose([&](int row, int column) {
      // y counts upwards, so the first row is taken from the top of the sheet.
      const Vec2 corner(column * cell.x, size.y - (row + 1) * cell.y);
      const Rect box{corner, corner + cell - Vec2(0, kLabelHeight)};
      // Puts the middle of the covered area in the middle of the box. If that middle lies 2 units
      // above the origin at scale 75, the origin goes 150 pixels below the box's middle.
      const Vec2 origin = box.Center() - covered.Center() * scale;
      frame.batch.AddQuad({{box.min.x, origin.y}, {box.max.x, origin.y + 1}}, {}, {}, {.tint = kGuideLine});
      frame.batch.AddQuad({{origin.x, box.min.y}, {origin.x + 1, box.max.y}}, {}, {}, {.tint = kGuideLine});
      _object->SetPosition(origin);
      _skeleton->Draw(frame.batch);
      AddLabel(frame.batch, row, column, {{box.min.x, box.max.y}, corner + cell});
    });
    return Service<OffscreenDisplay>().Capture(frame, size);
  }

 private:
  // The float comes first, so nothing is lost to whole division: with a length of 2, column 3 is
  // at 2 * 3 / 5 = 1.2 and column 5 at the very end.
  float TimeOf(int row, int column) const { return _rows[row]->length * column / (kInstants - 1); }

  void ForEachPose(const std::function<void(int row, int column)>& visit) {
    for (int row = 0; row < std::ssize(_rows); ++row) {
      for (int column = 0; column < kInstants; ++column) {
        _skeleton->SetRig(_rig);
        if (!_skin.empty()) _skeleton->SetSkin(_skin);
        if (_rows[row]) {
          // The animation is set anew for each pose, as Advance moves on by a span while TimeOf
          // counts from the start.
          _skeleton->State().Set(0, _rows[row]->name, false);
          _skeleton->Advance(TimeOf(row, column));
        }
        visit(row, column);
      }
    }
  }

  void AddLabel(Batch& batch, int row, int column, const Rect& box) const {
    if (!_rows[row]) return;
    const std::string label = fmt::format("{} {:.2f}", _rows[row]->name, TimeOf(row, column));
    Mesh mesh;
    TextLayout(label, {.size = 20, .minSize = 10}, box).AddTo(mesh);
    batch.Add(mesh, {}, {&TextLayout::GlyphTexture()});
  }

  RigPtr _rig;
  std::string _skin;
  std::vector<const RigAnimation*> _rows;
  // Must stay ahead of the skeleton: members are initialised in the order they are declared, and
  // the skeleton is added to this object.
  ObjectHandle _object = SceneObject::Create("ContactSheet");
  Handle<WorldSkeleton> _skeleton = _object->Add<WorldSkeleton>();
};

// "Gloop" and "Gloop/Gloop" are short for "Skeleton/Gloop/Gloop_SkeletonData".
std::string FullRigPath(std::string path) {
  if (path.find('/') == path.npos) path += '/' + path;
  if (!path.starts_with("Skeleton/")) path = "Skeleton/" + path;
  return path.ends_with(Rig::kPathSuffix) ? path : path + Rig::kPathSuffix;
}

void DrawRig(Player&, Arguments& arguments, Answer& answer) {
  const RigPtr rig = Assets().Load<Rig>(FullRigPath(arguments.Word()));
  const std::string file = arguments.Word();
  // What is left of the line is the skin; when it is empty, the rig keeps the one it comes with.
  ContactSheet sheet(rig, arguments.Rest());
  const Rect covered = sheet.Measure();
  sheet.Draw(covered).WritePng(file);
  answer["covers"] = fmt::format("x {:.2f} to {:.2f}, y {:.2f} to {:.2f}", covered.min.x, covered.max.x,
                                 covered.min.y, covered.max.y);
}

PLAY_COMMAND("rig", "PATH FILE [SKIN]", DrawRig);

}  // namespace
}  // namespace play
