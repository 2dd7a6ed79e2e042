/*
 * Works out which phase of the last fight follows which, and creates the next phase's object where
 * the ended one stood. Boss3NextPhase asks Boss3SuccessorOf for the next id, then builds the
 * matching class from the ended phase's x and y. Only Boss3End ignores that position. Attacks and
 * transitions alternate, so every attack hands over to a transition phase before the next attack.
 * The new objects are made with new and are not kept here.
 */
#include "bosses/boss3/Boss3Chain.h"

#include "bosses/boss3/Boss3Eighth.h"
#include "bosses/boss3/Boss3EntryExit.h"
#include "bosses/boss3/Boss3Fifth.h"
#include "bosses/boss3/Boss3First.h"
#include "bosses/boss3/Boss3Forth.h"
#include "bosses/boss3/Boss3Second.h"
#include "bosses/boss3/Boss3Seventh.h"
#include "bosses/boss3/Boss3Sixth.h"
#include "bosses/boss3/Boss3Third.h"
#include "bosses/boss3/Boss3Transitions.h"
#include "run/GameState.h"

PhaseId Boss3SuccessorOf(PhaseId current) {
    switch (current) {
        case kBoss3Start: return kBoss3First;
        case kBoss3First: return kBoss3FirstToSecond;
        case kBoss3FirstToSecond: return kBoss3Second;
        case kBoss3Second: return kBoss3SecondToThird;
        case kBoss3SecondToThird: return kBoss3Third;
        case kBoss3Third: return kBoss3ThirdToForth;
        case kBoss3ThirdToForth: return kBoss3Forth;
        case kBoss3Forth: return kBoss3ForthToFifth;
        case kBoss3ForthToFifth: return kBoss3Fifth;
        case kBoss3Fifth: return kBoss3FifthToSixth;
        case kBoss3FifthToSixth: return kBoss3Sixth;
        // On Difficulty 0 the sixth attack jumps straight to the transition before the eighth,
        // skipping kBoss3SixthToSeventh and kBoss3Seventh. Every other Difficulty value, including
        // values above 2, takes the full path.
        case kBoss3Sixth: return Difficulty == 0 ? kBoss3SeventhToEighth : kBoss3SixthToSeventh;
        case kBoss3SixthToSeventh: return kBoss3Seventh;
        case kBoss3Seventh: return kBoss3SeventhToEighth;
        case kBoss3SeventhToEighth: return kBoss3Eighth;
        case kBoss3Eighth: return kBoss3End;
        // Any id outside boss 3's chain, including kBoss3End itself, has no successor, so
        // Boss3NextPhase creates nothing for it.
        default: return kNoPhase;
    }
}

void Boss3NextPhase(PhaseId ended, const Boss3& from) {
    const double x = from.x, y = from.y;
    switch (Boss3SuccessorOf(ended)) {
        case kBoss3First: new Boss3First(x, y); break;
        case kBoss3FirstToSecond: new Boss3FirstToSecond(x, y); break;
        case kBoss3Second: new Boss3Second(x, y); break;
        case kBoss3SecondToThird: new Boss3SecondToThird(x, y); break;
        case kBoss3Third: new Boss3Third(x, y); break;
        case kBoss3ThirdToForth: new Boss3ThirdToForth(x, y); break;
        case kBoss3Forth: new Boss3Forth(x, y); break;
        case kBoss3ForthToFifth: new Boss3ForthToFifth(x, y); break;
        case kBoss3Fifth: new Boss3Fifth(x, y); break;
        case kBoss3FifthToSixth: new Boss3FifthToSixth(x, y); break;
        case kBoss3Sixth: new Boss3Sixth(x, y); break;
        case kBoss3SixthToSeventh: new Boss3SixthToSeventh(x, y); break;
        case kBoss3Seventh: new Boss3Seventh(x, y); break;
        case kBoss3SeventhToEighth: new Boss3SeventhToEighth(x, y); break;
        case kBoss3Eighth: new Boss3Eighth(x, y); break;
        // Boss3End takes no arguments: its constructor places her at its own fixed spot rather
        // than at the ended phase's position.
        case kBoss3End: new Boss3End(); break;
        default: break;   // the exit: the fight is over
    }
}
