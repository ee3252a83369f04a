#include "ui/battle/prepare/skill_panel.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/ui/image.h"
#include "ui/battle/chosen_skills.h"
#include "ui/framework/base_view.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {

SkillPanel::SkillPanel(BaseView& view) : _view(view), m_Down(view.Require("SafeArea/Down")) {
  SetOpen(false);
}

void SkillPanel::SetOpen(bool open) {
  m_Down->SetActive(open);
  for (const char* path : {"SafeArea/Bott/SelectWeapon", "SafeArea/Bottom", "SafeArea/RightCenter"}) {
    _view->Require(path)->SetActive(!open);
  }
  if (open) RefreshAtrr();
}

void SkillPanel::RefreshAtrr() {
  m_Down->Require<Image>("Progress/Slider")->SetFillAmount(CurrentBattle().GetExpPercent());
  m_Down->Require<RichText>("Progress/Level/Text")->SetText(CurrentBattle().GetExtLevel());
  ShowChosenSkills(m_Down->Require("ScrollView/Viewport/AttrContent"));
}

}  // namespace tarnwick
