/*
 * Reports a car's changes to the garage and lists it there by its id, which must therefore be set
 * before the lock.
 */
#include "data/records/car_data.h"

#include "data/hubs/garage_hub.h"

namespace tarnwick {

void CarData::SetLock(bool value) {
  ListIf(value, GarageHub::Ins().GarageData().LockCarDic(), _carID);
  Store(_lock, value);
}

void CarData::OnStored() { OnChangeProperty(&GarageHub::Ins().GarageData(), false); }

}  // namespace tarnwick
