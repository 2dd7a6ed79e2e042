// The desktop icon of the installed game, in the sizes desktops ask for.
#pragma once

class Canvas;

inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};

// A brass gear around the heroine's ship on the night field, filling the canvas.
void PaintAppIcon(Canvas& c);
