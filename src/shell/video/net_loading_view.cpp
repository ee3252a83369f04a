/*
 * Shows a loading text and closes itself after kLongestWait unless it is hidden first.
 */
#include "shell/video/net_loading_view.h"

#include "ui/framework/qb_text.h"

namespace tarnwick {
namespace {

constexpr float kLongestWait = 10;

}  // namespace

REGISTER_WINDOW(NetLoadingViewController);

void NetLoadingView::OnInit() { m_Text = Require<QbText>("SafeArea/BG/Text"); }

void NetLoadingView::OnEnable(const WindowArgs& args) {
  args.Count() > 0 ? m_Text->SetLanguage(args.Get<int>(0)) : m_Text->SetText("Loading");
  _timeout = CallAfter(kLongestWait, {this, &BaseView::CloseSelf});
}

void NetLoadingView::OnDisable() {
  // Otherwise the timer of this showing could close the window when it is next shown.
  _timeout.Stop();
  Root()->SetActive(false);
}

}  // namespace tarnwick
