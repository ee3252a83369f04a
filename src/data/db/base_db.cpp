/*
 * Puts changed records into the save queue.
 */
#include "data/db/base_db.h"

#include "data/db/local_db_manager.h"

namespace tarnwick {

// Throws std::bad_weak_ptr unless a shared pointer owns this record.
void BaseDB::OnChangeProperty() { LocalDbManager::Ins().Save(shared_from_this()); }

void BaseDB::OnChangeProperty(BaseDB* owner, bool onlyOther) {
  if (!onlyOther) OnChangeProperty();
  if (owner) owner->OnChangeProperty();
}

}  // namespace tarnwick
