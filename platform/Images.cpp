// Image handles. Loading only registers the path (after checking the file is
// there); the PNG is decoded on the first draw that reaches a renderer, so a
// headless run never decodes a picture. Sizes come from the PNG header. Small
// pictures are drawn from shared pages (platform/Atlas.h), large ones from
// textures of their own.
#include "platform/Images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/AssetFiles.h"
#include "platform/Atlas.h"
#include "platform/Canvas.h"
#include "platform/Outline.h"
#include "platform/Platform.h"
#include "platform/Spans.h"

namespace {

struct Sheet {
    std::string path;              // normalised asset path
    SDL_Texture* texture = nullptr;   // a texture of its own
    AtlasSpot spot[2] = {};        // or its place on a page, per filter
    bool ownTexture = false;       // not for a page: always its own texture
    std::vector<SDL_Rect> spans;   // own texture: its parts not wholly transparent
    Outline outline;               // on a page: its visible part
    int w = -1, h = -1;            // -1: not known yet
    bool broken = false;           // undecodable: never tried again
    bool refused = false;          // the renderer would not take it: not until it changes
};

struct ImageRef {
    int sheet;
    bool whole;                    // the whole sheet, whatever its size
    int x, y, w, h;
};

// Handles are indices + 1 and are never reused; entries outlive a platform
// restart so that a handle held across it still draws the same picture.
std::vector<Sheet> g_sheets;
std::map<std::pair<int, std::string>, int> g_sheetByPath;   // (mount generation, path)
std::vector<ImageRef> g_images;

SDL_Surface* DecodeSheet(const Sheet& sheet) {
    std::vector<uint8_t> bytes;
    if (!ReadAsset(sheet.path, bytes) || bytes.empty()) return nullptr;
    return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

// Width and height from the IHDR chunk, which a PNG must start with.
bool ReadPngSize(const std::string& path, int* w, int* h) {
    unsigned char head[24];
    if (ReadAssetPrefix(path, head, sizeof head) != long(sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (SDL_memcmp(head, kSignature, 8) != 0 || SDL_memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
    };
    const uint32_t pw = be32(16), ph = be32(20);
    if (pw == 0 || ph == 0 || pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    *w = int(pw);
    *h = int(ph);
    return true;
}

bool SheetSize(Sheet& sheet) {
    if (sheet.w >= 0) return true;
    if (sheet.broken) return false;
    if (ReadPngSize(sheet.path, &sheet.w, &sheet.h)) return true;
    // Not a PNG: let SDL_image work it out.
    SDL_Surface* s = DecodeSheet(sheet);
    if (!s) {
        sheet.broken = true;
        return false;
    }
    sheet.w = s->w;
    sheet.h = s->h;
    SDL_FreeSurface(s);
    return true;
}

// Pictures from this size on are drawn in parts when blended (the fog
// layers, panels); a sprite is not worth the extra rectangles.
constexpr int kSpansFromArea = 256 * 256;

// The texture the sheet is drawn from with the filter, and where on it the
// sheet begins.
AtlasSpot SheetTexture(Sheet& sheet, int filter) {
    const AtlasSpot none{nullptr, 0, 0};
    if (sheet.spot[filter].texture) return sheet.spot[filter];
    if (sheet.texture) return {sheet.texture, 0, 0};
    if (sheet.broken || sheet.refused) return none;
    SDL_Renderer* renderer = CanvasRenderer();
    if (!renderer) return none;
    SDL_Surface* s = DecodeSheet(sheet);
    if (!s) {
        sheet.broken = true;
        return none;
    }
    sheet.w = s->w;
    sheet.h = s->h;
    if (!sheet.ownTexture && AtlasTakes(s)) {
        sheet.spot[filter] = AtlasPlace(renderer, s, filter);
        if (sheet.spot[filter].texture) {
            sheet.outline = PictureOutline(s);
            SDL_FreeSurface(s);
            return sheet.spot[filter];
        }
    }
    sheet.ownTexture = true;
    sheet.texture = SDL_CreateTextureFromSurface(renderer, s);
    sheet.refused = sheet.texture == nullptr;
    if (sheet.texture && s->w * s->h >= kSpansFromArea && AtlasUsedBy(renderer)) sheet.spans = VisibleSpans(s);
    SDL_FreeSurface(s);
    return {sheet.texture, 0, 0};
}

int SheetFor(const char* path) {
    const std::string p = NormaliseAssetPath(path);
    if (p.empty()) return -1;
    const auto key = std::make_pair(AssetMountGeneration(), p);
    if (auto it = g_sheetByPath.find(key); it != g_sheetByPath.end()) return it->second;
    if (!AssetExists(p)) return -1;   // not remembered: the file may appear later
    Sheet sheet;
    sheet.path = p;
    g_sheets.push_back(std::move(sheet));
    const int index = int(g_sheets.size()) - 1;
    g_sheetByPath.emplace(key, index);
    return index;
}

const ImageRef* Find(int img) {
    if (img <= 0 || img > int(g_images.size())) return nullptr;
    return &g_images[size_t(img - 1)];
}

int AddImage(const ImageRef& ref) {
    g_images.push_back(ref);
    return int(g_images.size());
}

}  // namespace

int LoadImage(const char* path) {
    const int sheet = SheetFor(path);
    if (sheet < 0) return -1;
    return AddImage({sheet, true, 0, 0, 0, 0});
}

int LoadDividedImage(const char* path, int count, int columns, int rows, int cellW, int cellH, int* handles) {
    if (!handles || count <= 0) return -1;
    const bool shapeOk = columns > 0 && rows > 0 && cellW > 0 && cellH > 0 && count <= columns * rows;
    const int sheet = shapeOk ? SheetFor(path) : -1;
    if (sheet < 0) {
        for (int i = 0; i < count; ++i) handles[i] = -1;
        return -1;
    }
    for (int i = 0; i < count; ++i)
        handles[i] = AddImage({sheet, false, (i % columns) * cellW, (i / columns) * cellH, cellW, cellH});
    return 0;
}

int GetImageSize(int img, int* w, int* h) {
    const ImageRef* ref = Find(img);
    if (!ref) return -1;
    int iw = ref->w, ih = ref->h;
    if (ref->whole) {
        Sheet& sheet = g_sheets[size_t(ref->sheet)];
        if (!SheetSize(sheet)) return -1;
        iw = sheet.w;
        ih = sheet.h;
    }
    if (w) *w = iw;
    if (h) *h = ih;
    return 0;
}

ImageCell ImageForDrawing(int img, int filter) {
    const ImageRef* ref = Find(img);
    if (!ref) return {};
    Sheet& sheet = g_sheets[size_t(ref->sheet)];
    const AtlasSpot at = SheetTexture(sheet, filter ? 1 : 0);
    if (!at.texture) return {};
    if (ref->whole) {
        const bool parts = at.texture == sheet.texture && !sheet.spans.empty();
        const bool onPage = at.texture != sheet.texture && sheet.outline.count > 0;
        return {at.texture, at.x, at.y, sheet.w, sheet.h, parts ? sheet.spans.data() : nullptr,
                parts ? int(sheet.spans.size()) : 0, onPage ? &sheet.outline : nullptr};
    }
    return {at.texture, at.x + ref->x, at.y + ref->y, ref->w, ref->h};
}

void ImagesReleaseOwnTextures() {
    for (Sheet& sheet : g_sheets) {
        if (!sheet.texture) continue;
        SDL_DestroyTexture(sheet.texture);
        sheet.texture = nullptr;
        sheet.spans.clear();
    }
}

void ImagesReleaseTextures() {
    for (Sheet& sheet : g_sheets) {
        if (sheet.texture) SDL_DestroyTexture(sheet.texture);
        sheet.texture = nullptr;
        sheet.spot[0] = sheet.spot[1] = AtlasSpot{nullptr, 0, 0};
        sheet.ownTexture = false;
        sheet.spans.clear();
        sheet.outline = Outline{};
        sheet.refused = false;
    }
    AtlasRelease();
}
