#pragma once
// The encoders behind SaveImageFile that write whole files in memory.
#include <string>

class CDibSection;

// GIF89a: one frame on a fixed 6 x 7 x 6 colour cube (252 colours), LZW-coded.
std::string EncodeGif(const CDibSection& image);
// Baseline TIFF: 8-bit RGB, uncompressed, one strip.
std::string EncodeTiff(const CDibSection& image);
