// Sound handles on SDL_mixer. Effects are decoded into a Mix_Chunk shared by
// every duplicate of the handle, each duplicate a voice on its own channel;
// music (load mode 3) is a Mix_Music streamed from the file's bytes, checked
// at load, read on its first play and given back when another track
// replaces it. Without an audio device (headless, or none found) the same
// calls only keep the books: start counts, and looping sounds count as
// playing until stopped.
//
// Two things are the platform's own. A track that stops or gives way to
// another fades out briefly, and the next one starts when the fade is done.
// An effect "name.ogg" with further takes beside it ("name.2.ogg", ...)
// plays its takes in turn, so a sound heard many times a minute is never
// the same twice running.
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetFiles.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

constexpr int kChannels = 256;
constexpr int kStreamMode = 3;
constexpr int kMusicFadeMs = 350;   // how long a track takes to leave
constexpr int kMaxTakes = 8;
// An effect longer than this once decoded (the ending's ambience: 5.5 MB of
// the 10.5 MB all effects take) is only checked at load and decoded on its
// first play: held from the start it would stay resident the whole game for
// a scene at its end.
constexpr Uint32 kKeepDecodedBytes = 1 << 20;

// The data behind a handle and its duplicates. Decoded when a device is open;
// after a platform restart it is decoded again on its next play.
struct SoundData {
    std::string path;
    bool music = false;
    std::vector<uint8_t> bytes;    // music streams from these
    Mix_Chunk* chunk = nullptr;
    std::vector<Mix_Chunk*> takes;   // further takes of an effect, played in turn after chunk
    size_t nextTake = 0;
    int lastTake = 0;                 // 1-based, the take started last
    Mix_Music* stream = nullptr;
    bool broken = false;

    ~SoundData() { Release(); }
    Mix_Chunk* NextTake() {
        const size_t n = takes.size() + 1, k = nextTake++ % n;
        lastTake = int(k) + 1;
        return k == 0 ? chunk : takes[k - 1];
    }
    void Release() {
        if (chunk) Mix_FreeChunk(chunk);
        for (Mix_Chunk* t : takes) Mix_FreeChunk(t);
        if (stream) Mix_FreeMusic(stream);
        chunk = nullptr;
        takes.clear();
        nextTake = 0;
        lastTake = 0;
        stream = nullptr;
        bytes.clear();
        bytes.shrink_to_fit();
    }
};

struct Voice {
    std::shared_ptr<SoundData> data;
    int volume = 255;
    int channel = -1;              // the channel it last started on
    bool loopingSilently = false;  // no device: a loop "plays" until stopped
    bool loops = false;            // a music track: whether its stream loops once started
    int starts = 0;
};

std::vector<Voice> g_voices;       // handle = index + 1, never reused
bool g_deviceOpen = false;
int g_loadMode = 0;
int g_channelOwner[kChannels];     // handle that last started on each channel
int g_channelCursor = 0;
int g_musicOwner = 0;              // handle of the music track started last
std::shared_ptr<SoundData> g_leaving;   // the track that gave way; released once it is silent
bool g_musicPending = false;       // the owner waits for the last track's fade to end

int MixerVolume(int volume255) { return (volume255 * MIX_MAX_VOLUME + 127) / 255; }

Voice* Find(int handle) {
    if (handle <= 0 || handle > int(g_voices.size())) return nullptr;
    return &g_voices[size_t(handle - 1)];
}

// "a/b.ogg" -> "a/b.2.ogg" ...; takes that are missing or unreadable are
// simply not there.
void LoadTakes(SoundData& d) {
    const size_t dot = d.path.rfind('.');
    if (!d.chunk || dot == std::string::npos) return;
    for (int k = 2; k <= kMaxTakes; ++k) {
        const std::string take = d.path.substr(0, dot) + "." + std::to_string(k) + d.path.substr(dot);
        std::vector<uint8_t> bytes;
        if (!AssetExists(take) || !ReadAsset(take, bytes) || bytes.empty()) return;
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (!c) return;
        d.takes.push_back(c);
    }
}

bool Decode(SoundData& d) {
    if (d.chunk || d.stream) return true;
    if (d.broken || !g_deviceOpen) return false;
    std::vector<uint8_t> bytes;
    if (ReadAsset(d.path, bytes) && !bytes.empty()) {
        if (d.music) {
            d.bytes = std::move(bytes);
            d.stream = Mix_LoadMUS_RW(SDL_RWFromConstMem(d.bytes.data(), int(d.bytes.size())), 1);
        } else {
            d.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
            LoadTakes(d);
        }
    }
    if (!d.chunk && !d.stream) {
        d.Release();
        d.broken = true;
    }
    return !d.broken;
}

bool ChannelPlaying(int handle, const Voice& v) {
    return v.channel >= 0 && g_channelOwner[v.channel] == handle && Mix_Playing(v.channel);
}

int FreeChannel() {
    for (int i = 0; i < kChannels; ++i) {
        const int c = (g_channelCursor + i) % kChannels;
        if (!Mix_Playing(c)) {
            g_channelCursor = (c + 1) % kChannels;
            return c;
        }
    }
    return -1;
}

int PlayChunk(int handle, Voice& v, bool loop, bool fromStart, int fadeInMs = 0) {
    int channel;
    if (ChannelPlaying(handle, v)) {
        if (!fromStart) return 0;   // already sounding: carries on
        Mix_HaltChannel(v.channel);
        channel = v.channel;
    } else {
        channel = FreeChannel();
        if (channel < 0) return -1;
    }
    // The volume goes on before the start, so no sample plays at the old one.
    Mix_Volume(channel, MixerVolume(v.volume));
    Mix_Chunk* take = v.data->NextTake();
    if (fadeInMs > 0 ? Mix_FadeInChannel(channel, take, loop ? -1 : 0, fadeInMs) < 0
                     : Mix_PlayChannel(channel, take, loop ? -1 : 0) < 0)
        return -1;
    g_channelOwner[channel] = handle;
    v.channel = channel;
    ++v.starts;
    return 0;
}

bool MusicFading() { return Mix_PlayingMusic() && Mix_FadingMusic() == MIX_FADING_OUT; }

// Starts the owner's stream. Mix_PlayMusic would wait for a fade to end, so
// the owner is left pending until ServiceSound sees the fade done.
int StartOwnerStream() {
    Voice* v = Find(g_musicOwner);
    g_musicPending = false;
    if (!v || !v->data->stream) return -1;
    if (MusicFading()) {
        g_musicPending = true;
        return 0;
    }
    if (g_leaving && g_leaving != v->data) {
        Mix_HaltMusic();
        g_leaving->Release();
    }
    g_leaving.reset();
    Mix_VolumeMusic(MixerVolume(v->volume));
    return Mix_PlayMusic(v->data->stream, v->loops ? -1 : 1) != 0 ? -1 : 0;
}

bool MusicSounding(int handle) { return g_musicOwner == handle && (g_musicPending || Mix_PlayingMusic()); }

int PlayStream(int handle, Voice& v, bool loop, bool fromStart) {
    if (MusicSounding(handle) && !fromStart) return 0;
    // One track plays at a time: the one it replaces fades out, then gives
    // back its bytes (StartOwnerStream) and is read again when it next plays.
    if (Voice* previous = Find(g_musicOwner); previous && previous->data != v.data && previous->data->music)
        g_leaving = previous->data;
    if (Mix_PlayingMusic() && !MusicFading()) Mix_FadeOutMusic(kMusicFadeMs);
    g_musicOwner = handle;
    v.loops = loop;
    ++v.starts;
    return StartOwnerStream();
}

int PlaySilently(int handle, Voice& v, bool loop, bool fromStart) {
    if (v.loopingSilently && !fromStart) return 0;
    if (v.data->music) {   // one track at a time, as with the device
        if (Voice* previous = Find(g_musicOwner)) previous->loopingSilently = false;
        g_musicOwner = handle;
    }
    v.loopingSilently = loop;
    ++v.starts;
    return 0;
}

}  // namespace

void ServiceSound() {
    if (g_deviceOpen && g_musicPending && !MusicFading()) StartOwnerStream();
}

void SoundStartup(bool openDevice) {
    std::fill(std::begin(g_channelOwner), std::end(g_channelOwner), 0);
    g_channelCursor = 0;
    g_musicOwner = 0;
    g_musicPending = false;
    g_deviceOpen = false;
    if (!openDevice) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        return;   // no device: run silently
    }
    Mix_AllocateChannels(kChannels);
    g_deviceOpen = true;
}

void SoundShutdown() {
    if (g_deviceOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (Voice& v : g_voices) {
        v.data->Release();
        v.data->broken = false;
        v.channel = -1;
        v.loopingSilently = false;
        v.starts = 0;
    }
    if (g_deviceOpen) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    g_deviceOpen = false;
    g_loadMode = 0;
    g_musicOwner = 0;
    g_leaving.reset();
    g_musicPending = false;
}

void SetSoundLoadMode(int mode) { g_loadMode = mode; }

int LoadSound(const char* path, int buffers) {
    auto data = std::make_shared<SoundData>();
    data->path = NormaliseAssetPath(path);
    data->music = g_loadMode == kStreamMode;
    if (!AssetExists(data->path)) return -1;
    if (g_deviceOpen && !Decode(*data)) return -1;
    // Music is only checked here and read again on its first play: the eight
    // tracks held from the start would cost their 10 MB.
    if (data->music || (data->chunk && data->chunk->alen > kKeepDecodedBytes)) data->Release();
    Voice v;
    v.data = std::move(data);
    g_voices.push_back(std::move(v));
    return int(g_voices.size());
}

int DuplicateSound(int handle, int buffers) {
    const Voice* source = Find(handle);
    if (!source) return -1;
    Voice v;
    v.data = source->data;
    v.volume = source->volume;
    g_voices.push_back(std::move(v));
    return int(g_voices.size());
}

namespace {
int Play(int handle, int type, int fromStart, int fadeInMs) {
    Voice* v = Find(handle);
    if (!v) return -1;
    const bool loop = type == PlayLoop;
    if (!g_deviceOpen) return PlaySilently(handle, *v, loop, fromStart != 0);
    if (!Decode(*v->data)) return -1;
    return v->data->music ? PlayStream(handle, *v, loop, fromStart != 0)
                          : PlayChunk(handle, *v, loop, fromStart != 0, fadeInMs);
}

int Stop(int handle, int fadeOutMs) {
    Voice* v = Find(handle);
    if (!v) return -1;
    v->loopingSilently = false;
    if (!g_deviceOpen) return 0;
    if (v->data->music) {
        if (g_musicOwner == handle) {
            g_musicOwner = 0;
            g_musicPending = false;
            if (Mix_PlayingMusic() && !MusicFading()) Mix_FadeOutMusic(kMusicFadeMs);
        }
    } else if (ChannelPlaying(handle, *v)) {
        const int c = v->channel;
        if (fadeOutMs <= 0) Mix_HaltChannel(c);
        // SDL_mixer ignores a fade-out while a fade-in is still at volume 0:
        // such a sound stops at once instead of looping on for ever.
        else if (Mix_FadingChannel(c) != MIX_FADING_OUT && Mix_FadeOutChannel(c, fadeOutMs) == 0) Mix_HaltChannel(c);
    }
    return 0;
}
}  // namespace

int PlaySound(int handle, int type, int fromStart) { return Play(handle, type, fromStart, 0); }

int FadeInSound(int handle, int type, int ms) { return Play(handle, type, 1, std::max(ms, 0)); }

int IsSoundPlaying(int handle) {
    const Voice* v = Find(handle);
    if (!v) return -1;
    if (!g_deviceOpen) return v->loopingSilently ? 1 : 0;
    if (v->data->music) return MusicSounding(handle) ? 1 : 0;
    return ChannelPlaying(handle, *v) ? 1 : 0;
}

int StopSound(int handle) { return Stop(handle, 0); }

int FadeOutSound(int handle, int ms) { return Stop(handle, std::max(ms, 0)); }

int SetSoundVolume(int volume, int handle) {
    Voice* v = Find(handle);
    if (!v) return -1;
    v->volume = std::clamp(volume, 0, 255);
    if (!g_deviceOpen) return 0;
    if (v->data->music) {
        // A pending track takes its volume when it starts; the one fading
        // out keeps its own.
        if (g_musicOwner == handle && !g_musicPending) Mix_VolumeMusic(MixerVolume(v->volume));
    } else if (ChannelPlaying(handle, *v)) {
        Mix_Volume(v->channel, MixerVolume(v->volume));
    }
    return 0;
}

int AudibleMusic() {
    if (!g_deviceOpen || !Mix_PlayingMusic()) return 0;
    return MusicFading() || g_musicPending ? -1 : g_musicOwner;
}

int LastTakePlayed(int handle) {
    const Voice* v = Find(handle);
    return v ? v->data->lastTake : -1;
}

long DecodedSoundBytes(int handle) {
    const Voice* v = Find(handle);
    if (!v) return -1;
    long bytes = v->data->chunk ? long(v->data->chunk->alen) : 0;
    for (const Mix_Chunk* t : v->data->takes) bytes += long(t->alen);
    return bytes;
}

int GetSoundPlayCount(int handle) {
    const Voice* v = Find(handle);
    return v ? v->starts : -1;
}
