#include "ui/battle/prepare/skill_panel.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/ui/image.h"
#include "ui/battle/chosen_skills.h"
#include "ui/framework/base_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {

SkillPanel::SkillPanel(BaseView& view, std::vector<Handle<QbButton>> closers)
    : _view(view), m_Down(view.Require("SafeArea/Down")), _closers(std::move(closers)) {
  view.BindButton("SafeArea/Down/CloseBtn", {this, &SkillPanel::Close});
  SetOpen(false);
}

// The panel lies over the offers. The buttons beneath it stay, and any of them puts the offers back. Their
// listeners are replaced as nodes and guides come, so the panel asks them afresh each time it opens.
void SkillPanel::SetOpen(bool open) {
  m_Down->SetActive(open);
  for (const char* path : {"SafeArea/Bott", "SafeArea/RightCenter"}) _view->Require(path)->SetActive(!open);
  if (!open) return;
  RefreshAtrr();
  for (const Handle<QbButton>& button : _closers) button->AddListener({this, &SkillPanel::Close});
}

void SkillPanel::Close() {
  if (IsOpen()) SetOpen(false);
}

void SkillPanel::RefreshAtrr() {
  m_Down->Require<Image>("Progress/Slider")->SetFillAmount(CurrentBattle().GetExpPercent());
  m_Down->Require<RichText>("Progress/Level/Text")->SetText(CurrentBattle().GetExtLevel());
  ShowChosenSkills(m_Down->Require("ScrollView/Viewport/AttrContent"), true);
}

}  // namespace tarnwick
