/*
 * Measures UTF-8 text in columns by stepping from lead byte to lead byte. A sequence cut short at
 * the end counts as one character.
 */
#include "core/TextWrap.h"

#include <algorithm>

size_t Utf8CharLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Lead bytes 0xF8 and above are treated as one-byte strays.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

int TextColumns(std::string_view text) {
    int cols = 0;
    for (size_t p = 0; p < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[p]);
        cols += CharColumns(lead);
        p += std::min(Utf8CharLength(lead), text.size() - p);
    }
    return cols;
}

size_t FitColumns(std::string_view text, int columns) {
    int cols = 0;
    size_t p = 0;
    while (p < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[p]);
        // Stops before a character that would overflow: "ab" followed by a two-column character,
        // in 3 columns, fits 2 bytes.
        if (cols + CharColumns(lead) > columns) break;
        cols += CharColumns(lead);
        p += std::min(Utf8CharLength(lead), text.size() - p);
    }
    return p;
}
