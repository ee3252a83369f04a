/*
 * Builds the design tables from JSON text assets, with LoadJsonNode as the reader that the tables
 * call for each file, then feeds the Cn and Tw columns of the language table to the lexicon.
 * AllTabs hands out what InitTables built, so InitTables has to run first.
 */
#include "shell/table_manager.h"

#include "config/language_tables.h"
#include "engine/text/lexicon.h"
#include "shell/res_manager.h"

namespace tarnwick {

void TableManager::InitTables() {
  _allTabs.emplace(&LoadJsonNode);
  auto& lexicon = Service<engine::Lexicon>();
  // Names from an earlier call go first, so that the lexicon matches the tables just built.
  lexicon.Forget();
  for (const cfg::local::Language& row : _allTabs->TbLanguage.DataList) {
    lexicon.Learn(row.Cn);
    lexicon.Learn(row.Tw);
  }
}

const cfg::Tables& TableManager::AllTabs() const {
  if (!_allTabs) throw std::logic_error("the design tables are not loaded yet");
  return *_allTabs;
}

std::optional<Json> TableManager::LoadJsonNode(const std::string& path) {
  const std::string assetPath = ResPathDefine::Table_PREFIX + path;
  const auto asset = ResManager::Ins().LoadAsset<TextAsset>(assetPath);
  if (asset && !asset->text.empty()) return Json::Parse(asset->text, assetPath);
  LogError(asset ? path + ": 配置中无数据！" : "路径：" + path + " 错误, 未加载到资源！");
  return std::nullopt;
}

}  // namespace tarnwick
