/*
 * Holds the one record of the last boss attack's result.
 */
#include "run/AttackNote.h"

AttackNote LastAttackNote;
