// Sizes of text before it is drawn, for text that is centred or boxed.
#pragma once

// Width in pixels of one line of UTF-8 text in a font of CreateFontHandle,
// without an edge; 0 for an unknown font or empty text.
int GetTextWidthWithFont(const char* text, int font);
