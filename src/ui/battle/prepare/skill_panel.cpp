#include "ui/battle/prepare/skill_panel.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "config/skill_tables.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {

void FillSkillIcons(BaseView& view, ObjectHandle container) {
  SceneObject_Extension::ClearAllChild(container);
  const TemplatePtr GameAttrCell = view.LoadAsset<Template>("Prefab/UI/Cell/GameAttrCell");
  if (!GameAttrCell) return;
  for (const auto* skill : CurrentBattle().GetSkills()) {
    const ObjectHandle cell = GameAttrCell->Instantiate(container);
    cell->Require<Image>("Icon")->SetSprite(view.LoadSprite("SkillIcon", skill->Icon));
    cell->Require<QbButton>(".")->AddListener({cell, [skill] { GameEquipInfoView::OnStartAlertView(skill->Desc); }});
  }
}

SkillPanel::SkillPanel(BaseView& view) : _view(view), m_Down(view.Require("SafeArea/Down")) { SetOpen(false); }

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
  FillSkillIcons(*_view, m_Down->Require("ScrollView/Viewport/AttrContent"));
}

}  // namespace tarnwick
