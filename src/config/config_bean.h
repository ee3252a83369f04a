#pragma once

namespace cfg {

// The base of every table row and nested record.
struct ConfigBean {
  virtual ~ConfigBean();
};

}  // namespace cfg
