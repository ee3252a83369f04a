/*
 * Drags the host along with the pointer, ignoring move and end events unless a drag was allowed to
 * begin.
 */
#include "ui/battle/prepare/pieces/drag_drop_item.h"

#include "battle/world/game_world_manager.h"
#include "engine/ui/canvas.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

void DragDropItem::OnBeginDrag(const PointerEvent&) {
  m_IsBeginDrag = !GameWorldManager::Ins().isCarAnim;
  if (m_IsBeginDrag) onBeginDrag();
}

void DragDropItem::OnDrag(const PointerEvent& event) {
  if (!m_IsBeginDrag) return;
  // A pointer move of 10 screen pixels is 5 canvas units at a scale factor of 2.
  const float pixelsPerUnit = UIManager::Ins().WinRootCanvas()->ScaleFactor();
  Host().SetAnchoredPosition(Host().AnchoredPosition() + event.delta / pixelsPerUnit);
  onDrag();
}

void DragDropItem::OnEndDrag(const PointerEvent&) {
  if (std::exchange(m_IsBeginDrag, false)) onEndDrag();
}

}  // namespace tarnwick
