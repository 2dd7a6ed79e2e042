// The story shown after the logo. Every line ends with "/n" and stays within
// the 36 columns of a story line, so the wrap never splits a word.
#include "front/scScenario.h"

const char StoryText[] =
    "The great clock of Velmora stopped/n"
    "at midnight. One by one, every gear/n"
    "in the sleeping town fell still./n"
    "/n"
    "Only Hiyori, the clockmaker's/n"
    "young apprentice, was awake to see/n"
    "her cat Tabby slip out of the/n"
    "window, eyes glowing like embers,/n"
    "and bound away over the rooftops./n"
    "/n"
    "\"Tabby! Come back here!\"/n"
    "/n"
    "Winding the little key on her back,/n"
    "Hiyori rose into the ticking dark./n"
    "Clockwork birds and lanterns filled/n"
    "the sky, scattering bright shots./n"
    "Far beyond the town, amid turning/n"
    "orbs and circles of light, a woman/n"
    "named Petra was gathering the lost/n"
    "hours of Velmora for herself.../n"
    "Two nights of flight lie ahead./n"
    "Dodge, graze and strike true -/n"
    "the clock must chime again/n"
    "before the morning comes./n";
