#include "engine/render/quad_runs.h"

#include <gmock/gmock.h>

namespace tuppence {
namespace {

using testing::ElementsAre;
using Runs = std::vector<std::vector<int>>;

// An upright square on the screen, from `corner`, `size` wide.
Quad Square(Vec2 corner, float size, Texture* texture = nullptr) {
  Quad quad;
  quad.corners = {Vec3(corner, 0), Vec3(corner.x, corner.y + size, 0), Vec3(corner + size, 0),
                  Vec3(corner.x + size, corner.y, 0)};
  quad.color = kWhite;
  quad.texture = texture;
  return quad;
}

class QuadRunsTest : public testing::Test {
 protected:
  Runs Gather(const QuadBatch& batch, const Mat4& projection = Mat4(1)) {
    runs.Gather(batch, projection);
    Runs all;
    for (const QuadRuns::Run& run : runs.runs()) all.push_back(run.quads);
    return all;
  }

  Texture page;
  Texture art;
  QuadRuns runs;
};

TEST_F(QuadRunsTest, AQuadJoinsAnEarlierRunOfItsTextureOnlyPastQuadsItDoesNotOverlap) {
  struct Case {
    const char* what;
    QuadBatch batch;
    Runs runs;
  };
  const std::vector<Case> cases{
      {"apart", {Square({0, 0}, 1, &page), Square({2, 0}, 1, &art), Square({4, 0}, 1, &page)}, {{0, 2}, {1}}},
      {"over the other",
       {Square({0, 0}, 1, &page), Square({2, 0}, 1, &art), Square({2.5f, 0}, 1, &page)},
       {{0}, {1}, {2}}},
      {"only touching",
       {Square({0, 0}, 1, &page), Square({1, 0}, 1, &art), Square({2, 0}, 1, &page)},
       {{0, 2}, {1}}},
      // The bounds of the run between reach over the last quad, but none of its quads does.
      {"between quads of a wide run",
       {Square({2, 0}, 1, &page), Square({0, 0}, 1, &art), Square({4, 0}, 1, &art),
        Square({2, 0.5f}, 1, &page)},
       {{0, 3}, {1, 2}}},
      {"plain and grey apart",
       {Square({0, 0}, 1), Square({2, 0}, 1, &art), Square({4, 0}, 1)},
       {{0, 2}, {1}}},
      {"blocked further back",
       {Square({0, 0}, 1, &page), Square({0, 0}, 1, &art), Square({3, 0}, 1), Square({0, 0}, 1, &page)},
       {{0}, {1}, {2}, {3}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Gather(c.batch), c.runs) << c.what;
}

TEST_F(QuadRunsTest, GreyQuadsAndQuadsThatShowNothingKeepApart) {
  Quad grey = Square({2, 0}, 1, &page);
  grey.grey = true;
  Quad clear = Square({4, 0}, 1, &art);
  clear.color.a = 0;
  EXPECT_EQ(Gather({Square({0, 0}, 1, &page), grey, clear, Square({6, 0}, 1, &page)}), (Runs{{0, 3}, {1}}));
  EXPECT_TRUE(runs.runs()[1].grey);
}

// Apart in the world, the first and last of these meet the second on the screen.
TEST_F(QuadRunsTest, OverlapIsJudgedWhereTheProjectionPutsTheQuads) {
  Quad far = Square({4, 0}, 1, &page);
  for (Vec3& corner : far.corners) corner.z = -4;
  const QuadBatch batch{Square({0, 0}, 1, &page), Square({0, 0}, 1, &art), far};
  EXPECT_EQ(Gather(batch), (Runs{{0, 2}, {1}}));
  Mat4 depthToTheSide(1);
  depthToTheSide[2][0] = 1;  // x on the screen is x + z
  EXPECT_EQ(Gather(batch, depthToTheSide), (Runs{{0}, {1}, {2}}));
  // A corner behind the viewer could be anywhere on the screen.
  const QuadBatch apart{Square({0, 0}, 1, &page), Square({2, 0}, 1, &art), Square({4, 0}, 1, &page)};
  Mat4 behind(1);
  behind[0][3] = -0.3f;  // w falls below 0 beyond x = 3.3
  EXPECT_EQ(Gather(apart, behind), (Runs{{0}, {1}, {2}}));
  EXPECT_EQ(Gather(apart), (Runs{{0, 2}, {1}}));
}

TEST_F(QuadRunsTest, EachBatchStartsAfresh) {
  Gather({Square({0, 0}, 1, &page), Square({2, 0}, 1, &art)});
  EXPECT_EQ(Gather({Square({0, 0}, 1, &art)}), (Runs{{0}}));
  EXPECT_EQ(runs.runs()[0].texture, &art);
}

}  // namespace
}  // namespace tuppence
