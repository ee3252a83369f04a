/*
 * Checks the meshes that images and texts produce, and when those are built and drawn. Images are
 * spawned from JSON, and their triangles are then measured directly: AreaOf sums what they cover,
 * and CoverOf counts how many lie over one point, which shows both gaps and overlaps. The later
 * tests go through Draw, since a text's rebuild count and the number of draw calls depend on a
 * frame being built.
 */
#include <numbers>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using GraphicTest = test::CanvasTest;

// Half the cross product of two edges is a triangle's area. The absolute value keeps triangles of
// opposite winding from cancelling out, and overlapping triangles count twice.
float AreaOf(const Mesh& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec2 corner = mesh.vertices[mesh.indices[i]].position;
    const Vec2 a = mesh.vertices[mesh.indices[i + 1]].position - corner;
    const Vec2 b = mesh.vertices[mesh.indices[i + 2]].position - corner;
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST_F(GraphicTest, EveryFillCoversItsShareClampedToOne) {
  for (const auto& fill : kEnumEntries<ImageFill>) {
    const auto image =
        Add(R"({"size": [200, 100], "Image": {"fill": ")" + std::string(fill.name) + "\"}}")->Get<Image>();
    // The full area is 200 x 100 = 20000, so 0.375 must cover 7500. Amounts beyond the range end
    // at 1 or 0, and NaN counts as 0.
    for (const auto& [amount, share] : {std::pair{0.375f, 0.375f}, {7.f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
      image->SetFillAmount(amount);
      EXPECT_NEAR(AreaOf(image->CurrentMesh()), share * 20000, 1) << fill.name << ' ' << amount;
    }
  }
}

TEST_F(GraphicTest, AnImageTakesItsNativeSizeOrKeepsItsAspectOrIsSliced) {
  const auto root = Add(R"({"/Native": {"anchor": "top", "Image": {"sprite": "CommonAtlas/circle"}},
      "/Aspect": {"size": [300, 100], "Image": {"sprite": "CommonAtlas/circle", "keepAspect": true}},
      "/Sliced": {"size": 700, "Image": {"sprite": "CommonAtlas/panel"}}})");
  EXPECT_EQ(root->Find("Native")->Size(), root->Find<Image>("Native")->GetSprite()->Size());
  // The square sprite fits a 300 x 100 box at 100 x 100, limited by the height.
  EXPECT_THAT(root->Find<Image>("Aspect")->CurrentMesh().Bounds().Size(), test::IsAt(100, 100));
  // Nine patches with four vertices each, none shared between patches.
  EXPECT_EQ(root->Find<Image>("Sliced")->CurrentMesh().vertices.size(), 9u * 4);
}

// How many of the mesh's triangles cover a point.
int CoverOf(const Mesh& mesh, Vec2 point) {
  int cover = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec2 a = mesh.vertices[mesh.indices[i]].position;
    const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
    // The sign tells on which side of the line from one corner to the next the point lies.
    const auto side = [&](Vec2 from, Vec2 to) {
      return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    // Either winding is accepted, so all three signs must merely agree. A zero passes both ways,
    // so a point on an edge shared by two triangles counts for both.
    cover += (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
  }
  return cover;
}

// The hurt glow's sprite is 512 units square, stretched over a whole screen.
TEST_F(GraphicTest, AnImageWithAHoleCoversOnceAllButItsClearMiddle) {
  struct Case {
    const char* image;
    Insets hole;
    bool round;
  };
  const Case cases[] = {
      {R"("hole": 44, "roundHole": true)", {44, 44, 44, 44}, true},
      {R"("hole": [100, 20, 30, 250], "roundHole": true)", {100, 20, 30, 250}, true},
      {R"("hole": [100, 20, 30, 250])", {100, 20, 30, 250}, false},
  };
  const Vec2 screen{1080, 1920};
  for (const auto& [fields, insets, round] : cases) {
    const auto image = Add(R"({"size": [1080, 1920], "Image": {"sprite": "GameBattleViewAtlas/hurt_edge", )" +
                           std::string(fields) + "}}")
                           ->Get<Image>();
    const Mesh& mesh = image->CurrentMesh();
    const Rect rect = image->Host().LocalRect();
    // Insets are given in sprite units, so they stretch with the sprite: across, 44 becomes 44 *
    // 1080 / 512, about 93, and upwards 44 * 1920 / 512 = 165.
    const Vec2 scale = screen / 512.f;
    const Rect hole{rect.min + Vec2(insets.left, insets.bottom) * scale,
                    rect.max - Vec2(insets.right, insets.top) * scale};
    // Where a point lies against the hole: below 1 inside, 1 on its edge.
    const auto holeDistance = [&](Vec2 point) {
      // Dividing by half the hole's size makes one measure serve holes of unequal sides: the
      // length gives an ellipse, the larger component a rectangle.
      const Vec2 off = glm::abs(point - hole.Center()) / (hole.Size() / 2.f);
      return round ? glm::length(off) : std::max(off.x, off.y);
    };
    int wrong = 0;
    // The grid starts off the corner and its steps are unequal, so the samples spread over the
    // whole rectangle. Misses are summed, which gives one failure per case instead of one per
    // point.
    for (float x = rect.min.x + 3; x < rect.max.x; x += 17) {
      for (float y = rect.min.y + 5; y < rect.max.y; y += 19) {
        const float distance = holeDistance({x, y});
        // A round hole is followed by a polygon inside it, so a sliver of it is still drawn.
        if (distance > 1.001f) wrong += CoverOf(mesh, {x, y}) != 1;
        if (distance < (round ? 0.98f : 0.999f)) wrong += CoverOf(mesh, {x, y}) != 0;
      }
    }
    EXPECT_EQ(wrong, 0) << fields;
    // The sprite lies over the rectangle as it would without a hole.
    const Rect uv = image->GetSprite()->uv;
    for (const Vertex& vertex : mesh.vertices) {
      // Positions grow upwards while the sprite's v grows downwards, hence the flipped y: a vertex
      // on the top edge must have the v of uv.min.
      const Vec2 fraction = (vertex.position - rect.min) / rect.Size();
      EXPECT_LT(Distance(vertex.uv, uv.min + uv.Size() * Vec2(fraction.x, 1 - fraction.y)), 1e-5f);
    }
  }
  // The glow: sixteen quads, and the clear middle it leaves out is over half the screen.
  const Mesh& glow = Add(R"({"size": [1080, 1920], "Image": {"sprite": "GameBattleViewAtlas/hurt_edge",
      "hole": 44, "roundHole": true}})")
                         ->Get<Image>()
                         ->CurrentMesh();
  EXPECT_EQ(glow.indices.size(), 16u * 6);
  // A polygon of 16 corners has the area 8 * sin(pi / 8) * r * r. Here r is (256 - 44) / 256 = 212
  // / 256 of half the side, and dividing by 4 relates it to a square of side 2. That gives about
  // 0.525, and stretching the square to the screen leaves the share as it is.
  const float leftOut = 8 * std::sin(std::numbers::pi_v<float> / 8) * (212.f / 256) * (212.f / 256) / 4;
  EXPECT_NEAR(AreaOf(glow) / (1080 * 1920), 1 - leftOut, 1e-3);
  EXPECT_GT(leftOut, 0.5f);
  // A hole that does not fit is no hole.
  EXPECT_EQ(
      Add(R"({"size": 100, "Image": {"sprite": "GameBattleViewAtlas/hurt_edge", "hole": [300, 0, 300, 0]}})")
          ->Get<Image>()
          ->CurrentMesh()
          .indices.size(),
      6u);
}

// The count goes from 0 to 1 at the first Draw and stays there through a move, a new alpha and a
// text equal to the old one. Colour, text and size then add one each, which makes 4.
TEST_F(GraphicTest, AMeshIsBuiltOnlyWhenDrawnAndChanged) {
  const auto label = Add(R"({"size": 300, "CanvasGroup": {}, "Text": {"text": "12"}})");
  const auto text = label->Get<Text>();
  Step(3);
  EXPECT_EQ(text->RebuildCount(), 0);
  Draw();
  label->SetLocalPosition({50, 50});
  label->Get<CanvasGroup>()->alpha = 0.5f;
  // The number 12 reads the same as the text "12" from the JSON, so nothing is rebuilt.
  text->SetText(12);
  Draw();
  EXPECT_EQ(text->RebuildCount(), 1);
  // The colour is written straight to the field with no setter called, and the next Draw must
  // still notice it.
  text->color.r = 0;
  Draw();
  text->SetText(13);
  Draw();
  label->SetSize({200, 200});
  Draw();
  EXPECT_EQ(text->RebuildCount(), 4);
}

// Each of the three objects is left out for a different reason: a group alpha of 0 that reaches
// into a nested canvas, a place far beyond the screen's half width of 540, and a clip that its
// child does not touch.
TEST_F(GraphicTest, WhatIsTransparentOffScreenOrClippedAwayCostsNoDrawCall) {
  Add(R"({"CanvasGroup": {"alpha": 0}, "/Nested": {"size": 100, "Canvas": {}, "Image": {}}})");
  Add(R"({"pos": [10000, 0], "size": 100, "Canvas": {}, "Image": {}})");
  const auto clip =
      Add(R"({"size": 100, "ClipRect": {}, "/Row": {"pos": [0, 200], "size": 100, "Image": {}}})");
  EXPECT_TRUE(Draw().Calls().empty());
  // The clip reaches up to 50. At 200 the row spans 150 to 250 and is dropped, at 90 it spans 40
  // to 140 and the overlap of 10 is enough for a draw call.
  clip->Find("Row")->SetLocalPosition({0, 90});
  EXPECT_EQ(Draw().Calls().size(), 1u);
}

}  // namespace
}  // namespace engine
