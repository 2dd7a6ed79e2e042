// Ogg Vorbis encoding of synthesised audio.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved float samples (-1..1) of `channels` channels. The serial
// number is fixed by the caller so the same audio gives the same bytes; the
// last page's granule position carries the exact length, so a loop of N
// frames decodes to exactly N frames.
std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int sampleRate,
                            float quality, uint32_t serial);
