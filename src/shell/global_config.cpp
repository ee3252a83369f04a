/*
 * Looks the row up in the table at each call and keeps no copy.
 */
#include "shell/global_config.h"

#include "config/setting_tables.h"
#include "shell/table_manager.h"

namespace tarnwick::GlobalConfig {

int ValueOf(int rowId) { return AllTabs().TbGlobalConfig.Get(rowId).Value3; }

}  // namespace tarnwick::GlobalConfig
