/*
 * Encodes a stereo mix as an Ogg Vorbis stream in memory. Constructing the encoder writes the
 * headers, Write takes the samples chunk by chunk, and Finish ends the stream. Samples become
 * blocks, blocks become packets, and packets become pages, whose bytes are gathered in one blob.
 * Finish has to be the last call, as it moves that blob out.
 */
#include "content/sound/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

constexpr int CHANNELS = 2;
constexpr float QUALITY = 0.4f;
// Fixed, so that the serial number in the pages does not differ from run to run.
constexpr int STREAM_SERIAL = 1;
constexpr size_t CHUNK = 4096;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, CHANNELS, SAMPLE_RATE, QUALITY) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses the sample rate");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, STREAM_SERIAL);
    WriteHeaders();
  }

  // The library's structs own memory and point to one another, so a copy would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // The reverse of the setup order, because the block refers to the state and the state to the
  // info.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // `count` must be above 0, since the library takes 0 as the end of the stream.
  void Write(const Stereo& mix, size_t start, size_t count) {
    float** buffer = vorbis_analysis_buffer(&state_, static_cast<int>(count));
    for (int side = 0; side < CHANNELS; ++side) std::copy_n(&mix[side][start], count, buffer[side]);
    Analyse(static_cast<int>(count));
  }

  Blob Finish() {
    // Ends the stream, which releases the blocks still held back; the flush then forces out the
    // last, partly filled page.
    Analyse(0);
    TakePages(ogg_stream_flush);
    return std::move(bytes_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);

    // The sound must begin on a page of its own.
    TakePages(ogg_stream_flush);
  }

  void Analyse(int count) {
    vorbis_analysis_wrote(&state_, count);
    // One write may complete no block or several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
        ogg_stream_packetin(&stream_, &packet);
      }
      TakePages(ogg_stream_pageout);
    }
  }

  // With ogg_stream_pageout a page comes only once enough data has gathered; ogg_stream_flush
  // gives whatever is left. A page points into the stream's own memory, so it is copied before the
  // next call.
  void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  Blob bytes_;
};

}  // namespace

Blob EncodeOgg(const Stereo& mix) {
  Encoder encoder;
  const size_t length = mix[0].size();
  for (size_t start = 0; start < length; start += CHUNK) {
    encoder.Write(mix, start, std::min(CHUNK, length - start));
  }
  return encoder.Finish();
}

}  // namespace content
