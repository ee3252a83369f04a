/*
 * Opens a window for a remark and, once it is enabled, writes the translated text into it.
 */
#include "ui/framework/popups/tip_view.h"

#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

REGISTER_WINDOW(TipViewController);

void TipView::Show(int tip, const std::string& format) {
  UIManager::Ins().Show<TipViewController>({tip, format});
}

void TipView::OnInit() {
  m_TipText = Require<RichText>("SafeArea/Panel/Text");
  BindClose("Btn");
}

void TipView::OnEnable(const WindowArgs& args) {
  // Show passes two arguments each time; the empty string serves an opening with the id alone.
  const std::string format = args.Count() > 1 ? Format("{0}", args.Printable(1)) : "";
  m_TipText->SetText(Int_Extension::ToLanguage(args.Get<int>(0), format));
}

}  // namespace tarnwick
