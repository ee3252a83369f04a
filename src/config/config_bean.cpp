#include "config/config_bean.h"

namespace cfg {

ConfigBean::~ConfigBean() = default;

}  // namespace cfg
