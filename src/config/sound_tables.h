#pragma once

#include "config/schema.h"

// clang-format off

// The clip that a sound id plays.
CFG_TABLE(sound, Sound,
  (int, ID, "ID")
  (std::string, Path, "path"))

// clang-format on
