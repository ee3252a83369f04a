/*
 * Reports a counter's change against the task record that holds it.
 */
#include "data/records/task_cell_data.h"

#include "data/hubs/task_hub.h"

namespace tarnwick {

void TaskCellData::OnStored() { OnChangeProperty(&TaskHub::Ins().TaskData(), true); }

}  // namespace tarnwick
