/*
 * Turns an argument into a printable value, and a failed lookup into an exception that names the
 * index, the wanted type and the type found.
 */
#include "ui/framework/window_args.h"

#include "engine/core/type_name.h"

namespace tarnwick {

FormatArg WindowArgs::Printable(int index) const {
  if (const auto* number = Find<int>(index)) return *number;
  if (const auto* number = Find<float>(index)) return *number;
  // Any type but int, float and std::string throws here.
  return Get<std::string>(index);
}

void WindowArgs::ThrowMismatch(int index, const std::type_info& wanted) const {
  const std::string found = At(index) ? TypeName(At(index)->type()) : "missing";
  throw std::invalid_argument(
      Format("argument {0} should be {1} but is {2}", index, TypeName(wanted), found));
}

}  // namespace tarnwick
