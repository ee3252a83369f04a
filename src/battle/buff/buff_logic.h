#pragma once

#include <memory>
#include <string_view>

namespace tarnwick {

class Buff;
class Entity;

enum class BuffLogicType { DEFAULT = 1, INTERVAL = 2, Repel = 3, ElementalVulnerable = 5 };

// What a buff does. Each buff has an instance of its own.
class BuffLogic {
 public:
  explicit BuffLogic(BuffLogicType logicType) : m_uLogicType(logicType) {}
  virtual ~BuffLogic() = default;

  BuffLogicType GetBuffLogicType() const { return m_uLogicType; }

  virtual void OnTake(Entity& /*host*/, Buff&) {}
  virtual void OnTick(Entity& /*host*/, Buff&) {}
  virtual void OnLost(Entity& /*host*/, Buff&) {}
  virtual void OnInterval(Entity& /*host*/, Buff&) {}
  // How much of the damage this buff takes off.
  virtual float ReduceInjuries(const Entity& /*host*/, const Buff&, float /*damage*/) const { return 0; }

 private:
  BuffLogicType m_uLogicType;
};

struct BuffLogicFactory {
  // A new logic of the class of that name, or null.
  static std::shared_ptr<BuffLogic> GetBuffLogic(std::string_view name);
};

}  // namespace tarnwick
