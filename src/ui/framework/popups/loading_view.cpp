#include "ui/framework/popups/loading_view.h"

namespace tarnwick {

REGISTER_WINDOW(LoadingViewController);

void LoadingView::OnInit() { Loading = Require("Loading"); }

}  // namespace tarnwick
