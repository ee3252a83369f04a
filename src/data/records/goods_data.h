#pragma once

#include <string_view>

#include "data/db/base_db.h"

namespace tarnwick {

// One slot of the daily shop. It is stored under a key of its own and inside the shop, whose copy is the one
// that counts.
class GoodsData : public BaseDB {
 public:
  int ItemNum() const { return _itemNum; }
  void SetItemNum(int value) { Store(_itemNum, value); }

  // Its row in the daily-shop table.
  int GoodsID() const { return _goodsID; }
  void SetGoodsID(int value) { Store(_goodsID, value); }

  // In the row's currency, after the discount.
  int ItemPrice() const { return _itemPrice; }
  void SetItemPrice(int value) { Store(_itemPrice, value); }

  // Buys left.
  int BuyNum() const { return _buyNum; }
  void SetBuyNum(int value) { Store(_buyNum, value); }
  int ItemID() const { return _itemID; }
  void SetItemID(int value) { Store(_itemID, value); }

  // Whether it is sold out.
  bool IsSell() const { return _isSell; }
  void SetIsSell(bool value) { Store(_isSell, value); }

  static constexpr std::string_view kClassName = "GoodsData";
  static void Fields(auto field) {
    field("_itemNum", &GoodsData::_itemNum);
    field("_goodsID", &GoodsData::_goodsID);
    field("_itemPrice", &GoodsData::_itemPrice);
    field("_buyNum", &GoodsData::_buyNum);
    field("_itemID", &GoodsData::_itemID);
    field("_isSell", &GoodsData::_isSell);
  }

 private:
  void OnStored() override;

  int _itemNum = 0;
  int _goodsID = 0;
  int _itemPrice = 0;
  int _buyNum = 0;
  int _itemID = 0;
  bool _isSell = false;
};

}  // namespace tarnwick
