// Text with SDL2_ttf. A font handle remembers its file and size; the TTF font
// is opened on the first draw that reaches a renderer. Rendered strings are
// kept in a bounded LRU cache, so an unchanged string is not re-rendered every
// frame.
#include "platform/Text.h"
#include "platform/TextMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AssetFiles.h"
#include "platform/Canvas.h"
#include "platform/Draw.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kDefaultFontAsset = "font/VL-Gothic-Regular.ttf";
constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
constexpr int kDefaultFontSize = 16;
constexpr size_t kCacheCapacity = 512;
constexpr int kEdgeWidth = 1;

using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

// Where a font's bytes come from: an asset path or a file of the system.
struct FontSource {
    bool asset = false;
    std::string path;
};

struct Font {
    bool live = false;
    int serial = 0;             // new for every font and size: keys the string cache
    int size = kDefaultFontSize;
    bool bold = false;
    FontSource source;
    Bytes bytes;                // kept while TTF reads from them
    TTF_Font* fill = nullptr;
    TTF_Font* edge = nullptr;
    bool broken = false;        // could not be opened: not tried again
};

struct CachedText {
    std::string key;
    SDL_Texture* texture;
    int w, h;
};

std::vector<Font> g_fonts;      // handle = index + 1, never reused
Font g_defaultFont;
bool g_defaultResolved = false;
int g_nextSerial = 1;
bool g_ttfStarted = false;
// Font files by source, shared while some font has them open (4 MB each).
std::map<std::string, std::weak_ptr<const std::vector<uint8_t>>> g_fontFiles;
std::list<CachedText> g_cache;  // most recently used first
std::unordered_map<std::string, std::list<CachedText>::iterator> g_cacheIndex;

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool ResolveSource(const char* face, FontSource* out) {
    if (!face || !*face) {
        if (AssetExists(kDefaultFontAsset)) {
            *out = {true, kDefaultFontAsset};
            return true;
        }
        if (FileExists(kSystemFontFile)) {
            *out = {false, kSystemFontFile};
            return true;
        }
        return false;
    }
    if (const std::string p = NormaliseAssetPath(face); !p.empty() && AssetExists(p)) {
        *out = {true, p};
        return true;
    }
    if (FileExists(face)) {
        *out = {false, face};
        return true;
    }
    return false;
}

Bytes LoadBytes(const FontSource& source) {
    auto data = std::make_shared<std::vector<uint8_t>>();
    if (source.asset) {
        if (!ReadAsset(source.path, *data)) return nullptr;
    } else {
        std::ifstream in(source.path, std::ios::binary);
        if (!in) return nullptr;
        data->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return data->empty() ? nullptr : data;
}

Bytes SharedBytes(const FontSource& source) {
    const std::string key =
        source.asset ? "asset:" + std::to_string(AssetMountGeneration()) + ":" + source.path : "file:" + source.path;
    std::weak_ptr<const std::vector<uint8_t>>& slot = g_fontFiles[key];
    if (Bytes bytes = slot.lock()) return bytes;
    Bytes bytes = LoadBytes(source);
    slot = bytes;
    return bytes;
}

void CloseFont(Font& f) {
    if (f.fill) TTF_CloseFont(f.fill);
    if (f.edge) TTF_CloseFont(f.edge);
    f.fill = f.edge = nullptr;
    f.bytes.reset();
}

TTF_Font* OpenTtf(const Font& f, int outline) {
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(f.bytes->data(), int(f.bytes->size())), 1, f.size);
    if (!font) return nullptr;
    if (f.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline) TTF_SetFontOutline(font, outline);
    return font;
}

bool OpenFont(Font& f) {
    if (f.fill) return true;
    if (f.broken) return false;
    if (!g_ttfStarted) g_ttfStarted = TTF_Init() == 0;
    if (g_ttfStarted) f.bytes = SharedBytes(f.source);
    if (f.bytes) f.fill = OpenTtf(f, 0);
    if (!f.fill) {
        CloseFont(f);
        f.broken = true;
    }
    return f.fill != nullptr;
}

Font* FindFont(int handle) {
    if (handle <= 0 || handle > int(g_fonts.size())) return nullptr;
    Font* f = &g_fonts[size_t(handle - 1)];
    return f->live ? f : nullptr;
}

Font* DefaultFont() {
    if (!g_defaultResolved) {
        g_defaultResolved = true;
        g_defaultFont.live = ResolveSource(nullptr, &g_defaultFont.source);
        if (!g_defaultFont.serial) g_defaultFont.serial = g_nextSerial++;
    }
    return g_defaultFont.live ? &g_defaultFont : nullptr;
}

SDL_Color ColourOf(unsigned int c) { return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255}; }

// Copies src onto dst at (x, y). The first layer is copied as it is; a layer
// on top is blended, so the body covers its outline.
void Put(SDL_Surface* src, SDL_Surface* dst, int x, int y, bool blend) {
    SDL_SetSurfaceBlendMode(src, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

// Renders the lines of text (split at '\n') into one transparent surface; with
// an edge the body sits kEdgeWidth pixels in from the surface's corner.
SDL_Surface* RenderLines(Font& f, const std::string& text, unsigned int colour, unsigned int edgeColour) {
    const bool edged = edgeColour != 0;
    if (edged && !f.edge) f.edge = OpenTtf(f, kEdgeWidth);
    const int margin = edged && f.edge ? kEdgeWidth : 0;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const int skip = TTF_FontLineSkip(f.fill);
    std::vector<SDL_Surface*> bodies(lines.size(), nullptr), edges(lines.size(), nullptr);
    int width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        bodies[i] = TTF_RenderUTF8_Blended(f.fill, lines[i].c_str(), ColourOf(colour));
        if (margin) edges[i] = TTF_RenderUTF8_Blended(f.edge, lines[i].c_str(), ColourOf(edgeColour));
        if (bodies[i]) width = std::max(width, bodies[i]->w + 2 * margin);
        if (edges[i]) width = std::max(width, edges[i]->w);
    }
    SDL_Surface* out = nullptr;
    // Glyphs may reach below the font's declared descent (the game font's "g"
    // does): size the picture by what was rendered, not by the font height.
    int height = skip * int(lines.size() - 1) + TTF_FontHeight(f.fill) + 2 * margin;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (bodies[i]) height = std::max(height, skip * int(i) + bodies[i]->h + 2 * margin);
        if (edges[i]) height = std::max(height, skip * int(i) + edges[i]->h);
    }
    if (width > 0) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = skip * int(i);
        if (out && edges[i]) Put(edges[i], out, 0, y, false);
        if (out && bodies[i]) Put(bodies[i], out, margin, y + margin, edges[i] != nullptr);
        if (edges[i]) SDL_FreeSurface(edges[i]);
        if (bodies[i]) SDL_FreeSurface(bodies[i]);
    }
    return out;
}

void Evict(std::list<CachedText>::iterator it) {
    SDL_DestroyTexture(it->texture);
    g_cacheIndex.erase(it->key);
    g_cache.erase(it);
}

const CachedText* Rendered(Font& f, const char* text, unsigned int colour, unsigned int edgeColour) {
    std::string key = std::to_string(f.serial) + ':' + std::to_string(colour) + ':' + std::to_string(edgeColour) + ':';
    key += text;
    if (auto it = g_cacheIndex.find(key); it != g_cacheIndex.end()) {
        g_cache.splice(g_cache.begin(), g_cache, it->second);
        return &g_cache.front();
    }
    SDL_Surface* s = RenderLines(f, text, colour, edgeColour);
    if (!s) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(CanvasRenderer(), s);
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!texture) return nullptr;
    if (g_cache.size() >= kCacheCapacity) Evict(std::prev(g_cache.end()));
    g_cache.push_front({key, texture, w, h});
    g_cacheIndex.emplace(std::move(key), g_cache.begin());
    return &g_cache.front();
}

void DropCachedTextsOf(int serial) {
    const std::string prefix = std::to_string(serial) + ':';
    for (auto it = g_cache.begin(); it != g_cache.end();) {
        auto next = std::next(it);
        if (it->key.compare(0, prefix.size(), prefix) == 0) Evict(it);
        it = next;
    }
}

void Draw(Font* f, int x, int y, const char* text, unsigned int colour, unsigned int edgeColour) {
    if (!f || !text || !*text || !OpenFont(*f)) return;
    const CachedText* t = Rendered(*f, text, colour, edgeColour);
    if (!t || !PrepareTexture(t->texture, 1)) return;
    // The body stays at (x, y); an edge reaches out around it.
    const int margin = edgeColour != 0 && f->edge ? kEdgeWidth : 0;
    const SDL_Rect dst{x - margin, y - margin, t->w, t->h};
    SDL_RenderCopy(CanvasRenderer(), t->texture, nullptr, &dst);
}

}  // namespace

void SetFontSize(int size) {
    Font& f = g_defaultFont;
    const int wanted = size > 0 ? size : kDefaultFontSize;
    if (f.size == wanted) return;
    DropCachedTextsOf(f.serial);
    CloseFont(f);
    f.size = wanted;
    f.serial = g_nextSerial++;
}

void DrawText(int x, int y, const char* text, unsigned int colour, unsigned int edgeColour) {
    if (!g_drawActive) return;
    Draw(DefaultFont(), x, y, text, colour, edgeColour);
}

int CreateFontHandle(const char* face, int size, int thickness) {
    Font f;
    if (!ResolveSource(face, &f.source)) return -1;
    f.live = true;
    f.serial = g_nextSerial++;
    f.size = size > 0 ? size : kDefaultFontSize;
    f.bold = thickness >= 7;   // the kit's scale runs 0..9, 6 being normal
    g_fonts.push_back(std::move(f));
    return int(g_fonts.size());
}

void DrawTextWithFont(int x, int y, const char* text, unsigned int colour, int font, unsigned int edgeColour) {
    if (!g_drawActive) return;
    Draw(FindFont(font), x, y, text, colour, edgeColour);
}

int GetTextWidthWithFont(const char* text, int font) {
    Font* f = FindFont(font);
    if (!f || !text || !*text || !OpenFont(*f)) return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(f->fill, text, &w, &h) == 0 ? w : 0;
}

void DeleteFontHandle(int font) {
    Font* f = FindFont(font);
    if (!f) return;
    DropCachedTextsOf(f->serial);
    CloseFont(*f);
    f->live = false;
}

void TextReleaseTextures() {
    for (CachedText& t : g_cache) SDL_DestroyTexture(t.texture);
    g_cache.clear();
    g_cacheIndex.clear();
}

void TextShutdown() {
    TextReleaseTextures();
    for (Font& f : g_fonts) {
        CloseFont(f);
        f.broken = false;
    }
    CloseFont(g_defaultFont);
    g_defaultFont.broken = false;
    g_defaultResolved = false;   // the asset tree may differ next time
    g_fontFiles.clear();
    if (g_ttfStarted) TTF_Quit();
    g_ttfStarted = false;
}
