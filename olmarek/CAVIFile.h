#pragma once
// An AVI movie written frame by frame: one video stream of uncompressed DIB frames (bottom row
// first, rows padded to four bytes) with the index that players seek by. The headers' frame counts
// are written when the file is closed.
#include "platform/core/CString.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class CDibSection;

class CAVIFile
{
public:
    CAVIFile() = default;
    ~CAVIFile();
    CAVIFile(const CAVIFile&) = delete;
    CAVIFile& operator=(const CAVIFile&) = delete;

    // Creates the file for frames of width x height at bitsPerPixel (16: RGB 5-5-5, 24 or 32), shown
    // at rate / scale frames per second, every keyFrameEvery-th frame marked a key frame (all frames
    // are complete pictures). Nonzero on success; a file already open is closed first.
    int OpenNewAVI(const CString& path, int rate, int width, int height, int bitsPerPixel, int scale,
                   int keyFrameEvery);
    // One frame from the rectangle of the source picture, scaled to the frame size; parts outside the
    // picture are black. False when no file is open, the file would pass 4 GB or cannot be written.
    bool AppendFrame(const CDibSection& source, int left, int top, int width, int height);
    // Writes the frame counts and the index; false when the file could not be completed.
    bool CloseAVI();

    bool IsOpen() const { return m_file != nullptr; }
    int GetFrameCount() const { return int(m_frameSizes.size()); }

private:
    using File = std::unique_ptr<FILE, int (*)(FILE*)>;

    void WriteHeaders();
    unsigned FrameBytes() const;

    File m_file{nullptr, &std::fclose};
    int m_rate = 1;
    int m_scale = 1;
    int m_width = 0;
    int m_height = 0;
    int m_bits = 24;
    int m_keyFrameEvery = 1;
    long m_moviStart = 0;            // offset of the 'movi' list's type
    std::vector<uint32_t> m_frameSizes; // one per frame, in order
    bool m_failed = false;
};
