/*
 * Looks up the player's id lazily and caches it.
 */
#include "data/records/user_data.h"

#include "engine/core/runtime.h"
#include "engine/storage/stored_settings.h"

namespace tarnwick {

const std::string& UserData::Uid() {
  // An id given to SetUid earlier wins over the setting.
  if (!_uid) _uid = engine::Service<engine::StoredSettings>().GetString("Uid");
  return *_uid;
}

}  // namespace tarnwick
