/*
 * Hands its root canvas to the renderer as the cover when enabled and an empty one when disabled,
 * so the cover lasts just as long as the view is enabled.
 */
#include "ui/framework/popups/loading_view.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace tarnwick {

REGISTER_WINDOW(LoadingViewController);

void LoadingView::OnInit() { Loading = Require("Loading"); }

void LoadingView::OnEnable(const WindowArgs& /*args*/) { Service<Renderer>().SetCover(RootCanvas()); }

void LoadingView::OnDisable() { Service<Renderer>().SetCover({}); }

}  // namespace tarnwick
