/*
 * Checks where a spray puts its pieces over its course, which runs from 0 to 1. A piece's place
 * follows from its index, the time and the scattering done by Seed, so equal settings give equal
 * courses.
 */
#include "engine/animation/rig.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A piece that is not showing has both axes collapsed to zero, which leaves it no area.
bool IsOut(const Affine& piece) { return piece.x != Vec2(0) || piece.y != Vec2(0); }
float Reach(const Affine& piece) { return Length(piece.origin); }

Spray Scattered(bool stream, int count, uint32_t seed = 7) {
  Spray spray;
  spray.stream = stream;
  spray.count = count;
  spray.distance = {60, 120};
  // Seed comes last because it scatters only as many pieces as count says at that moment.
  spray.Seed(seed);
  return spray;
}

TEST(SprayTest, ABurstsPiecesFlyOutWithinReachAndAreGoneByItsEnd) {
  const Spray spray = Scattered(false, 6);
  for (int piece = 0; piece < spray.count; ++piece) {
    SCOPED_TRACE(piece);
    EXPECT_FALSE(IsOut(spray.Piece(piece, 0)));
    ASSERT_TRUE(IsOut(spray.Piece(piece, 0.3f)));
    EXPECT_LT(Reach(spray.Piece(piece, 0.3f)), Reach(spray.Piece(piece, 0.6f)));
    EXPECT_LE(Reach(spray.Piece(piece, 0.6f)), 120);
    EXPECT_FALSE(IsOut(spray.Piece(piece, 1)));
  }
}

TEST(SprayTest, AStreamLoopsAndEachSeedAndCountGivesItsOwnCourses) {
  const Spray stream = Scattered(true, 3);
  for (int piece = 0; piece < stream.count; ++piece) {
    EXPECT_TRUE(IsOut(stream.Piece(piece, 0.4f)));
    // 1.4 is one whole round after 0.4, so the piece is back in the same place.
    EXPECT_NEAR(Distance(stream.Piece(piece, 0.4f).origin, stream.Piece(piece, 1.4f).origin), 0, 0.01);
  }
  EXPECT_EQ(Scattered(true, 3).Piece(1, 0.4f), stream.Piece(1, 0.4f));
  EXPECT_NE(Scattered(true, 3, 8).Piece(1, 0.4f), stream.Piece(1, 0.4f));

  // Pieces beyond those scattered show nothing until the spray is scattered again.
  Spray grown = stream;
  grown.count = 5;
  EXPECT_FALSE(IsOut(grown.Piece(4, 0.4f)));
  grown.Seed(7);
  EXPECT_TRUE(IsOut(grown.Piece(4, 0.4f)));
}

class RigSprayTest : public test::EngineTest {};

TEST_F(RigSprayTest, ARigsSpraysAreScatteredAsTheyAreRead) {
  const auto rig = Assets().Load<Rig>("Skeleton/Sample/Sample_SkeletonData");
  const std::optional<Spray>& fumes = rig->bones.at(rig->FindBone("fumes")).spray;
  ASSERT_TRUE(fumes);
  // Nothing here calls Seed, so the pieces show only if loading the rig has scattered them.
  for (int piece = 0; piece < fumes->count; ++piece) EXPECT_TRUE(IsOut(fumes->Piece(piece, 0.5f)));
}

}  // namespace
}  // namespace engine
