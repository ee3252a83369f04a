#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using GraphicTest = test::CanvasTest;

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
  EXPECT_THAT(root->Find<Image>("Aspect")->CurrentMesh().Bounds().Size(), test::IsAt(100, 100));
  EXPECT_EQ(root->Find<Image>("Sliced")->CurrentMesh().vertices.size(), 9u * 4);
}

TEST_F(GraphicTest, AMeshIsBuiltOnlyWhenDrawnAndChanged) {
  const auto label = Add(R"({"size": 300, "CanvasGroup": {}, "Text": {"text": "12"}})");
  const auto text = label->Get<Text>();
  Step(3);
  EXPECT_EQ(text->RebuildCount(), 0);
  Draw();
  label->SetLocalPosition({50, 50});
  label->Get<CanvasGroup>()->alpha = 0.5f;
  text->SetText(12);
  Draw();
  EXPECT_EQ(text->RebuildCount(), 1);
  text->color.r = 0;
  Draw();
  text->SetText(13);
  Draw();
  label->SetSize({200, 200});
  Draw();
  EXPECT_EQ(text->RebuildCount(), 4);
}

TEST_F(GraphicTest, WhatIsTransparentOffScreenOrClippedAwayCostsNoDrawCall) {
  Add(R"({"CanvasGroup": {"alpha": 0}, "/Nested": {"size": 100, "Canvas": {}, "Image": {}}})");
  Add(R"({"pos": [10000, 0], "size": 100, "Canvas": {}, "Image": {}})");
  const auto clip =
      Add(R"({"size": 100, "ClipRect": {}, "/Row": {"pos": [0, 200], "size": 100, "Image": {}}})");
  EXPECT_TRUE(Draw().Calls().empty());
  clip->Find("Row")->SetLocalPosition({0, 90});
  EXPECT_EQ(Draw().Calls().size(), 1u);
}

}  // namespace
}  // namespace engine
