// Writes the asset tree: every picture, sound effect and music track of the
// table, the game's font with its licence, and optionally the .vel archives.
#pragma once

#include <string>

struct PictureSpec;

struct GenerateOptions {
    std::string outDir;
    bool pack = false;
    int threads = 2;
    std::string only;        // if not empty, only paths containing this text
    bool verbose = false;
};

// Returns 0 on success.
int Generate(const GenerateOptions& options);
// PNG bytes of one picture of the table.
std::string RenderPicture(const PictureSpec& spec);
// Renders every picture with its name onto contact-sheet pages in dir.
int WriteContactSheets(const std::string& dir);
