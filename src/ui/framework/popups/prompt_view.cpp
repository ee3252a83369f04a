/*
 * Shows a translated message, with a pair of buttons only when a language id is the sole argument.
 */
#include "ui/framework/popups/prompt_view.h"

#include "framework/messages/user_event_define.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {

REGISTER_WINDOW(PromptViewController);

void PromptView::OnInit() {
  m_Info = Require<RichText>("SafeArea/Text");
  m_RightBtn = BindButton("SafeArea/RightBtn", {this, &PromptView::GoToEquipment});
  m_LeftBtn = BindButton("SafeArea/LeftBtn", {this, &BaseView::CloseSelf});
  // Both start hidden because the two-argument form returns before anything would show them.
  m_RightBtn->Host().SetActive(false);
  m_LeftBtn->Host().SetActive(false);
  BindClose("Mask");
}

void PromptView::OnEnable(const WindowArgs& args) {
  if (args.Count() == 2) return SetLanguage(m_Info, args.Get<int>(0), args.Printable(1));
  if (args.Count() != 1) return;
  SetLanguage(m_Info, args.Get<int>(0));
  m_RightBtn->Host().SetActive(true);
  m_LeftBtn->Host().SetActive(true);
}

void PromptView::GoToEquipment() {
  // Asks for the equipment tab through an event, so this view needs no reference to the screen
  // that answers it.
  UserEventDefine::SkipView::SendEventMessage(FuncType::Equip, {});
  CloseSelf();
}

}  // namespace tarnwick
