/*
 * Exports the sixel encoder factory; release() hands ownership to the caller.
 */
#include "launcher/modules/sixel_entry.hpp"

#include "pc/host/terminal/sixel_encoder.hpp"

extern "C" __attribute__((visibility("default"))) pc::terminal::BandEncoder* quintara_sixel_encoder() {
  return pc::terminal::makeSixelEncoder().release();
}
