#pragma once

#include <string_view>
#include <vector>

#include "data/db/base_db.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// A guide's key to its completed steps, in the order of their completion.
using GuideSteps = engine::OrderedMap<int, std::vector<int>>;

// How far the new-player guides have come.
class GameGuideData : public BaseDB {
 public:
  const GuideSteps& GuideDataDic() const { return _guideDataDic; }
  void SetGuideDataDic(GuideSteps value) { Store(_guideDataDic, std::move(value)); }

  // How many more times a start with empty equipment slots may replay the new-equipment guide.
  int PromptNewEquipNum() const { return _promptNewEquip; }
  void SetPromptNewEquipNum(int value) { Store(_promptNewEquip, value); }

  static constexpr std::string_view kClassName = "GameGuideData";
  static void Fields(auto field) {
    field("_guideDataDic", &GameGuideData::_guideDataDic);
    field("_promptNewEquip", &GameGuideData::_promptNewEquip);
  }

 private:
  GuideSteps _guideDataDic;
  int _promptNewEquip = 3;
};

}  // namespace tarnwick
