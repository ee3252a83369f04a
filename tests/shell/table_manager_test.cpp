/*
 * Shows that an empty asset and an absent one both load as null but log different errors, while a
 * valid array parses.
 */
#include "shell/table_manager.h"

#include "shell/res_manager.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::Contains;
using TableLoading = test::EngineTest;

TEST_F(TableLoading, TellsAMissingFileFromAnEmptyOne) {
  Modules().Create<ResManager>();
  AddAsset("Tables/blank", "");
  AddAsset("Tables/rows", "[1, 2]");
  EXPECT_EQ(TableManager::LoadJsonNode("rows")->Items().size(), 2);
  EXPECT_FALSE(TableManager::LoadJsonNode("blank"));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"blank: 配置中无数据！"});
  // The errors of the blank table were already claimed, so the next claim holds only this load's.
  EXPECT_FALSE(TableManager::LoadJsonNode("absent"));
  EXPECT_THAT(TakeErrors(), Contains("路径：absent 错误, 未加载到资源！"));
}

}  // namespace
}  // namespace tarnwick
