/*
 * Encodes float audio as an Ogg Vorbis byte string in memory, using libvorbis in VBR mode.
 * EncodeOggVorbis writes the three header packets and flushes them to pages of their own. It then
 * hands the audio to the analyser in chunks of at most 4096 frames, and after each chunk Drain
 * moves finished blocks into packets, then pages, then the output string. An empty write marks the
 * end of the stream, and a last drain and flush emit the remaining pages before the encoder state
 * is released.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace {
// Loops until the analyser has no complete block left, so any samples still buffered wait for the
// next call or for end of stream.
void Drain(vorbis_dsp_state& vd, vorbis_block& vb, ogg_stream_state& os, std::string& out) {
    ogg_packet op;
    ogg_page og;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        // Packets must go through the bitrate manager even in VBR mode, and the flush loop then
        // yields zero or more packets per block.
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &op)) {
            ogg_stream_packetin(&os, &op);
            while (ogg_stream_pageout(&os, &og)) {
                // Each page is its header bytes followed by its body bytes; both point into the
                // stream state and stay valid only until the next pageout or flush.
                out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
                out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
            }
        }
    }
}
}  // namespace

std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int sampleRate,
                            float quality, uint32_t serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On failure only the info struct has been set up, so it is the only one cleared before
    // throwing.
    if (vorbis_encode_init_vbr(&vi, channels, sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis_encode_init_vbr failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Velmora");
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // Masked to 31 bits so that the cast to int is never negative.
    ogg_stream_init(&os, int(serial & 0x7fffffff));

    std::string out;
    ogg_packet header, comments, codebooks;
    // The three header packets (identification, comments, codebooks) must enter the stream in this
    // order, ahead of any audio.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    // The audio must start on a fresh page (Vorbis I, section A.2).
    while (ogg_stream_flush(&os, &og)) {
        out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
    }

    // Integer division drops any trailing samples that do not fill a whole frame.
    const size_t frames = interleaved.size() / size_t(channels);
    const size_t chunk = 4096;
    for (size_t start = 0; start < frames; start += chunk) {
        size_t n = std::min(chunk, frames - start);
        // The analyser takes planar buffers, one per channel, so this loop splits the interleaved
        // input into them.
        float** buf = vorbis_analysis_buffer(&vd, int(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buf[c][i] = interleaved[(start + i) * size_t(channels) + size_t(c)];
        vorbis_analysis_wrote(&vd, int(n));
        Drain(vd, vb, os, out);
    }
    // Writing zero frames marks end of stream, which makes the encoder emit the final short block
    // and packet.
    vorbis_analysis_wrote(&vd, 0);
    Drain(vd, vb, os, out);
    // Flushes the last, partly filled page, which pageout alone would hold back.
    while (ogg_stream_flush(&os, &og)) {
        out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
    }

    // Cleared in the reverse order of their setup.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}
