/*
 * Hooks a new module into the current run. Its callbacks are added before OnCreate runs, so
 * modules created inside OnCreate are registered after their creator.
 */
#include "engine/core/module.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/type_name.h"

namespace engine {

void ModuleDriver::ThrowDuplicate(const std::type_info& type) {
  throw std::logic_error(Format("Module is already existed : {0}", TypeName(type)));
}

void ModuleDriver::Launch(Module& module) {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Modules).Add({&module, &Module::OnUpdate});
  runtime.ending.Add({&module, &Module::OnDestroy});
  module.OnCreate();
}

}  // namespace engine
