#pragma once

#include <string_view>

#include "data/db/base_db.h"

namespace tarnwick {

// The counter of one kind of task for a day or a week. It has no key: it is stored only inside the task
// record.
class TaskCellData : public BaseDB {
 public:
  int Num() const { return num; }
  void SetNum(int value) { Store(num, value); }

  // Whether the task's reward was claimed.
  bool IsGet() const { return isGet; }
  void SetIsGet(bool value) { Store(isGet, value); }

  static constexpr std::string_view kClassName = "TaskCellData";
  static void Fields(auto field) {
    field("num", &TaskCellData::num);
    field("isGet", &TaskCellData::isGet);
  }

 private:
  void OnStored() override;

  int num = 0;
  bool isGet = false;
};

}  // namespace tarnwick
