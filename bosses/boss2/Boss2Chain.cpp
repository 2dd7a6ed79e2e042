/*
 * Decides and creates Petra's next phase when one ends: each ended phase id maps to one successor,
 * built at the ended phase's position (or a fixed start point), with the options handed over only
 * to the successors that take `from`. The difficulty picks between variants of the third and sixth
 * attacks.
 */
#include "bosses/boss2/Boss2Chain.h"

#include "bosses/boss2/Boss2.h"
#include "bosses/boss2/Boss2EntryExit.h"
#include "bosses/boss2/Boss2Fifth.h"
#include "bosses/boss2/Boss2First.h"
#include "bosses/boss2/Boss2Forth.h"
#include "bosses/boss2/Boss2Second.h"
#include "bosses/boss2/Boss2Sixth.h"
#include "bosses/boss2/Boss2Third.h"
#include "bosses/boss2/Boss2Transitions.h"
#include "run/GameState.h"

void Boss2NextPhase(PhaseId ended, const Boss2& from) {
    const double x = from.x, y = from.y;
    switch (ended) {
        // The first attack keeps the entry's x but is placed at y 180.
        case kBoss2Start: new Boss2First(from, x, 180); break;
        case kBoss2First: new Boss2FirstToSecond(from, x, y); break;
        // The second attack takes no options over: it starts with every option on the boss.
        case kBoss2FirstToSecond: new Boss2Second(x, y); break;
        case kBoss2Second: new Boss2SecondToThird(from, x, y); break;
        case kBoss2SecondToThird:
            // Difficulty 0 or below is normal, 1 hard, anything above 1 EX.
            if (Difficulty <= 0) new Boss2Third_N(from, x, y);
            else if (Difficulty == 1) new Boss2Third_H(from, x, y);
            else new Boss2Third_EX(from, x, y);
            break;
        case kBoss2Third: new Boss2ThirdToForth(from, x, y); break;
        case kBoss2ThirdToForth: new Boss2Forth(from, x, y); break;
        case kBoss2Forth: new Boss2ForthToFifth(from, x, y); break;
        // The fifth attack is placed at (0, 240) whatever the boss's position.
        case kBoss2ForthToFifth: new Boss2Fifth(from, 0, 240); break;
        case kBoss2Fifth: new Boss2FifthToSixth(from, x, y); break;
        case kBoss2FifthToSixth:
            // Like the second attack, the sixth starts with fresh options on the boss.
            if (Difficulty <= 0) new Boss2Sixth_N(x, y);
            else if (Difficulty == 1) new Boss2Sixth_H(x, y);
            else new Boss2Sixth_EX(x, y);
            break;
        // The exit phase starts with fresh options as well.
        case kBoss2Sixth: new Boss2END(x, y); break;
        default: break;   // the exit: the fight is over
    }
}
