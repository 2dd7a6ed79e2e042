/*
 * Creates boss 1's next phase object from the id of the phase that just ended, placing it at that
 * phase's x and y; the new object is not stored here, and ids with no case, such as the exit's,
 * create nothing.
 */
#include "bosses/boss1/Boss1Chain.h"

#include "bosses/boss1/Boss1.h"
#include "bosses/boss1/Boss1EntryExit.h"
#include "bosses/boss1/Boss1First.h"
#include "bosses/boss1/Boss1Forth.h"
#include "bosses/boss1/Boss1Second.h"
#include "bosses/boss1/Boss1Third.h"
#include "bosses/boss1/Boss1Transitions.h"
#include "run/GameState.h"

void Boss1NextPhase(PhaseId ended, const Boss1& from) {
    const double x = from.x, y = from.y;
    switch (ended) {
        case kBoss1Start: new Boss1First(x, y); break;
        case kBoss1First: new Boss1FirstToSecond(x, y); break;
        case kBoss1FirstToSecond: new Boss1Second(x, y); break;
        case kBoss1Second: new Boss1SecondToThird(x, y); break;
        case kBoss1SecondToThird: new Boss1Third(x, y); break;
        // Difficulty 0 goes from the third attack straight to the exit; any other value first
        // passes through the third-to-fourth transition.
        case kBoss1Third:
            // N skips the fourth attack.
            if (Difficulty == 0)
                new Boss1END(x, y);
            else
                new Boss1ThirdToForth(x, y);
            break;
        case kBoss1ThirdToForth: new Boss1Forth(x, y); break;
        case kBoss1Forth: new Boss1END(x, y); break;
        default: break;   // the exit ends the fight
    }
}
