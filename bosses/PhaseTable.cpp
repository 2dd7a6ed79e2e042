/*
 * Scans the three bosses' tables in turn; the first row with a matching id decides, and an unknown
 * id gives false.
 */
#include "bosses/PhaseTable.h"

#include <span>

#include "bosses/boss1/Boss1Phases.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss3/Boss3Phases.h"

bool IsAttack(PhaseId id) {
    for (std::span<const PhaseRow> table : {Boss1Phases(), Boss2Phases(), Boss3Phases()})
        for (const PhaseRow& row : table)
            if (row.id == id) return row.kind == PhaseKind::Attack;
    return false;
}
