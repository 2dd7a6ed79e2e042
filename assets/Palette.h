// The shared look: a clockwork palette of brass, copper and steel on deep
// night blues, warm cream text, and saturated glows for bullets and magic.
#pragma once

#include "Canvas.h"

namespace pal {
inline const Rgba Night = Hex(0x0b1222);
inline const Rgba Navy = Hex(0x16233d);
inline const Rgba Slate = Hex(0x2a3a57);
inline const Rgba Teal = Hex(0x2e6f7a);
inline const Rgba Brass = Hex(0xc9a04b);
inline const Rgba BrassLight = Hex(0xf3d98a);
inline const Rgba BrassDark = Hex(0x6e4f1c);
inline const Rgba Copper = Hex(0xb8693a);
inline const Rgba Steel = Hex(0x8a9aa8);
inline const Rgba SteelDark = Hex(0x3c4652);
inline const Rgba Cream = Hex(0xf4e9cf);
inline const Rgba Ink = Hex(0x1a1208);
inline const Rgba Rose = Hex(0xe0607e);
inline const Rgba Sky = Hex(0x5ec8f0);
inline const Rgba Violet = Hex(0x9a6cf0);
inline const Rgba Mint = Hex(0x6ee0a8);

// Bullet colours, in the order every bullet family uses them. Teal and indigo
// leave azure free: azure is the player's own shot.
inline const Rgba BulletColours[9] = {Hex(0xff4040), Hex(0xff9a2a), Hex(0xffe040), Hex(0x60f060), Hex(0x2aeed4),
                                      Hex(0x5a5cff), Hex(0xb050ff), Hex(0xff60c8), Hex(0xf0f0f0)};
}  // namespace pal

// Text styles shared by every picture that carries words.
inline TextStyle HeadingStyle(double size) {
    TextStyle s;
    s.size = size;
    s.face = Face::Display;
    s.top = Hex(0xfff8e0);
    s.bottom = Hex(0xe0a848);
    s.outline = Hex(0x2a1a06);
    s.outlineWidth = size / 9;
    return s;
}
inline TextStyle MenuStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = Hex(0xffffff);
    s.bottom = Hex(0xd8e4f0);
    s.outline = Hex(0x0c1428);
    s.outlineWidth = size / 8;
    return s;
}
inline TextStyle HintStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = Hex(0xf4e9cf);
    s.bottom = Hex(0xc8b890);
    s.outline = Hex(0x101010);
    s.outlineWidth = 2;
    s.shadow = false;
    return s;
}
