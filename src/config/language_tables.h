#pragma once

#include "config/schema.h"

// clang-format off

// A text in every language. A line break is stored as a backslash and an n.
CFG_TABLE(local, Language,
  (int, ID, "ID")
  (std::string, Cn, "Cn")
  (std::string, En, "En")
  (std::string, Kr, "Kr")
  (std::string, Vn, "Vn")
  (std::string, Tw, "Tw"))

// clang-format on
