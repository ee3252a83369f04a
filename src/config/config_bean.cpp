/*
 * Both walks go down the tree of records: each record repeats the call on those in its lists.
 */
#include "config/config_bean.h"

namespace cfg {

void ConfigBean::Resolve(const TablesByKey& tables) const {
  ForEachRecord([&](const ConfigBean& record) { record.Resolve(tables); });
}

void ConfigBean::TranslateText(const Translator& translator) const {
  ForEachRecord([&](const ConfigBean& record) { record.TranslateText(translator); });
}

}  // namespace cfg
