/*
 * Passes a shop slot's changes on to the shop's record.
 */
#include "data/records/goods_data.h"

#include "data/hubs/shop_hub.h"

namespace tarnwick {

void GoodsData::OnStored() { OnChangeProperty(&ShopHub::Ins().ShopData(), false); }

}  // namespace tarnwick
