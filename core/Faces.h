// The faces the game writes in at run time. Menus, numbers and headings are
// pictures; the dialogue and the story are set in a proportional reading
// face shipped with the data, at a size of their own; the boss cards and
// banners in the bold serif the pictures' headings are drawn in.
#pragma once

// Draws UTF-8 text in the reading face at `size` pixels; in the default face
// when the reading face is missing from the data.
// A dark, translucent ground under a page of reading text, so that what the
// page is drawn over does not show through its lines.
void DrawTextGround(int x1, int y1, int x2, int y2);

void DrawReadingText(int x, int y, const char* text, unsigned int colour, int size);
// The same in the heading face, with an edge when edgeColour is not 0.
void DrawHeadingText(int x, int y, const char* text, unsigned int colour, int size, unsigned int edgeColour);
// Widths of one line in either face (0 when the face cannot be opened).
int ReadingTextWidth(const char* text, int size);
int HeadingTextWidth(const char* text, int size);
