#pragma once

#include <memory>
#include <string>

#include "battle/buff/buff_logic.h"
#include "battle/entity/battle_types.h"
#include "config/bullet_tables.h"

namespace tarnwick {

enum class BuffType {
  Xuanyun = 1,             // stun
  JiTui = 2,               // repel
  JianSu = 3,              // slow
  WuLiYIShang = 4,         // physical vulnerability
  YuanSuYiShang = 5,       // elemental vulnerability
  YiBao = 6,               // exposed to critical hits
  JinJiHuiXue = 102,       // emergency healing
  ShangHaiJianMian = 103,  // damage reduction
  RanShao = 1001,          // burn
};

// A type's number is also the id of its template and of its table row.
constexpr int BuffId(BuffType type) { return static_cast<int>(type); }

using BuffGuid = uint64_t;
// Asks for a new GUID, or says that no buff was added.
inline constexpr BuffGuid kNoBuffGuid = ~BuffGuid{};

// A timed effect on one entity, which owns it. Its logic does the work.
class Buff {
 public:
  Buff(BuffType buffType, std::string buffName, float maxTime, std::string logicName)
      : m_buffType(buffType),
        m_sName(std::move(buffName)),
        m_fMaxTime(maxTime),
        m_sLogicName(std::move(logicName)) {}

  // A copy that has not lived yet, with a logic of its own.
  std::shared_ptr<Buff> Clone() const;

  int GetBuffID() const { return BuffId(m_buffType); }
  BuffGuid GetGUID() const { return m_uGUID; }
  void SetGUID(BuffGuid guid) { m_uGUID = guid; }
  void SetSenderID(EntityId sender) { m_kSenderEntityID = sender; }
  float GetMaxTime() const { return m_fMaxTime; }
  void SetMaxTime(float seconds) { m_fMaxTime = seconds; }
  // Seconds between interval calls; 0 for none.
  float GetIntervalTime() const { return m_fInterval; }
  void SetIntervalTime(float seconds) { m_fInterval = seconds; }
  Entity& GetHostEntity() const { return *m_kHostEntity; }
  void SetHostEntity(Entity& host) { m_kHostEntity = &host; }
  // Null for an independent buff.
  const cfg::buff::Buff* GetBuffTableData() const { return _buffTableData; }
  void SetBuffTableData(const cfg::buff::Buff* row) { _buffTableData = row; }
  BuffLogic& GetLogic() const { return *m_kLogic; }

  void OnTake(Entity& host) { m_kLogic->OnTake(host, *this); }
  void OnLost(Entity& host) { m_kLogic->OnLost(host, *this); }
  void OnInterval(Entity& host) { m_kLogic->OnInterval(host, *this); }

  float CurrentTime = 0;
  float CurrentIntervalTime = 0;

 private:
  BuffType m_buffType;
  std::string m_sName;
  BuffGuid m_uGUID = 0;
  float m_fInterval = 0;
  float m_fMaxTime;
  std::string m_sLogicName;
  std::shared_ptr<BuffLogic> m_kLogic;
  Entity* m_kHostEntity = nullptr;
  EntityId m_kSenderEntityID = 0;
  const cfg::buff::Buff* _buffTableData = nullptr;
};

}  // namespace tarnwick
