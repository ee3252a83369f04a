#pragma once

#include "pack/yaml.h"

namespace pack {

// Works out a document's `with` and `repeat` keys, putting each parameter's value where `$name` or `${name}`
// stands in the keys and strings below it. A `$` that names no parameter stays as it is.
Json FillInParameters(const Json& document);

}  // namespace pack
