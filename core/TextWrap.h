// Measuring UTF-8 text in screen columns, for the story and the dialogue:
// an ASCII character takes one column, any other character two (the game's
// texts are English and full-width Japanese).
#pragma once

#include <cstddef>
#include <string_view>

// Bytes of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t Utf8CharLength(unsigned char lead);
// Columns of the character a lead byte starts.
inline int CharColumns(unsigned char lead) { return lead < 0x80 ? 1 : 2; }
// Columns of a whole text.
int TextColumns(std::string_view text);
// Bytes of the longest start of `text` that fits in `columns` columns
// without splitting a character.
size_t FitColumns(std::string_view text, int columns);
