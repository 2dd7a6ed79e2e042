// Sound handles on SDL_mixer. Effects are decoded into a Mix_Chunk shared by
// every duplicate of the handle, each duplicate a voice on its own channel;
// music (load mode 3) is a Mix_Music streamed from the file's bytes, checked
// at load, read on its first play and given back when another track
// replaces it. Without an audio device (headless, or none found) the same
// calls only keep the books: start counts, and looping sounds count as
// playing until stopped.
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

// The data behind a handle and its duplicates. Decoded when a device is open;
// after a platform restart it is decoded again on its next play.
struct SoundData {
    std::string path;
    bool music = false;
    std::vector<uint8_t> bytes;    // music streams from these
    Mix_Chunk* chunk = nullptr;
    Mix_Music* stream = nullptr;
    bool broken = false;

    ~SoundData() { Release(); }
    void Release() {
        if (chunk) Mix_FreeChunk(chunk);
        if (stream) Mix_FreeMusic(stream);
        chunk = nullptr;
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
    int starts = 0;
};

std::vector<Voice> g_voices;       // handle = index + 1, never reused
bool g_deviceOpen = false;
int g_loadMode = 0;
int g_channelOwner[kChannels];     // handle that last started on each channel
int g_channelCursor = 0;
int g_musicOwner = 0;              // handle of the music track started last

int MixerVolume(int volume255) { return (volume255 * MIX_MAX_VOLUME + 127) / 255; }

Voice* Find(int handle) {
    if (handle <= 0 || handle > int(g_voices.size())) return nullptr;
    return &g_voices[size_t(handle - 1)];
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

int PlayChunk(int handle, Voice& v, bool loop, bool fromStart) {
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
    if (Mix_PlayChannel(channel, v.data->chunk, loop ? -1 : 0) < 0) return -1;
    g_channelOwner[channel] = handle;
    v.channel = channel;
    ++v.starts;
    return 0;
}

int PlayStream(int handle, Voice& v, bool loop, bool fromStart) {
    if (g_musicOwner == handle && Mix_PlayingMusic() && !fromStart) return 0;
    // One track plays at a time: the one it replaces gives back its bytes
    // and is read again when it next plays.
    if (Voice* previous = Find(g_musicOwner); previous && previous->data != v.data && previous->data->music) {
        Mix_HaltMusic();
        previous->data->Release();
    }
    Mix_VolumeMusic(MixerVolume(v.volume));
    if (Mix_PlayMusic(v.data->stream, loop ? -1 : 1) != 0) return -1;
    g_musicOwner = handle;
    ++v.starts;
    return 0;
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

void SoundStartup(bool openDevice) {
    std::fill(std::begin(g_channelOwner), std::end(g_channelOwner), 0);
    g_channelCursor = 0;
    g_musicOwner = 0;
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
    if (data->music) data->Release();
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

int PlaySound(int handle, int type, int fromStart) {
    Voice* v = Find(handle);
    if (!v) return -1;
    const bool loop = type == PlayLoop;
    if (!g_deviceOpen) return PlaySilently(handle, *v, loop, fromStart != 0);
    if (!Decode(*v->data)) return -1;
    return v->data->music ? PlayStream(handle, *v, loop, fromStart != 0) : PlayChunk(handle, *v, loop, fromStart != 0);
}

int IsSoundPlaying(int handle) {
    const Voice* v = Find(handle);
    if (!v) return -1;
    if (!g_deviceOpen) return v->loopingSilently ? 1 : 0;
    if (v->data->music) return g_musicOwner == handle && Mix_PlayingMusic() ? 1 : 0;
    return ChannelPlaying(handle, *v) ? 1 : 0;
}

int StopSound(int handle) {
    Voice* v = Find(handle);
    if (!v) return -1;
    v->loopingSilently = false;
    if (!g_deviceOpen) return 0;
    if (v->data->music) {
        if (g_musicOwner == handle) Mix_HaltMusic();
    } else if (ChannelPlaying(handle, *v)) {
        Mix_HaltChannel(v->channel);
    }
    return 0;
}

int SetSoundVolume(int volume, int handle) {
    Voice* v = Find(handle);
    if (!v) return -1;
    v->volume = std::clamp(volume, 0, 255);
    if (!g_deviceOpen) return 0;
    if (v->data->music) {
        if (g_musicOwner == handle) Mix_VolumeMusic(MixerVolume(v->volume));
    } else if (ChannelPlaying(handle, *v)) {
        Mix_Volume(v->channel, MixerVolume(v->volume));
    }
    return 0;
}

int GetSoundPlayCount(int handle) {
    const Voice* v = Find(handle);
    return v ? v->starts : -1;
}
