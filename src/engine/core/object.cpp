#include "engine/core/object.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"

namespace engine {

// The slots outlive every run, so a handle kept from an earlier run can never match an object of a later one.
constinit std::vector<detail::ObjectSlot> detail::objectSlots;

namespace {

constinit std::vector<uint32_t> freeSlots;
constinit int lastInstanceId = 0;

}  // namespace

void detail::ThrowBadHandle(const std::type_info& type, bool wasSet) {
  throw std::logic_error(fmt::format("used a {} {}", wasSet ? "freed" : "missing", TypeName(type)));
}

Object::Object() : _instanceId(++lastInstanceId) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(detail::objectSlots.size()));
    detail::objectSlots.emplace_back();
  }
  auto& slot = detail::objectSlots[freeSlots.back()];
  slot.object = this;
  slot.alive = true;
  _id = {freeSlots.back(), slot.generation};
  freeSlots.pop_back();
}

Object::~Object() {
  detail::objectSlots[_id.index] = {.generation = _id.generation + 1};
  freeSlots.push_back(_id.index);
}

void Retire::operator()(Object* object) const {
  object->MarkDestroyed();
  Runtime::FreeLater(std::unique_ptr<Object>(object));
}

}  // namespace engine
