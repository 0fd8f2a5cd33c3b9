#pragma once
// The CAD file readers: each reads one file and hands its entities to a receptacle, writing what
// it met to the message logger. Geometry arrives in the file's own length unit.
#include "kernel/HwReceptacle.h"

#include <fstream>
#include <string>
#include <vector>

class IwContext;

// What a reader met: every line goes to the log file; the lines about the file's own content (its
// checks, the reason a read failed) are also kept for the operator.
class HwMessageLogger
{
public:
    // Writes to the file at path (replacing an earlier log); an empty path writes no file.
    HwMessageLogger(const std::string& path, bool append);
    void Log(const std::string& line);
    // Logs the line and keeps it for the operator.
    void Note(const std::string& line);

    struct Line
    {
        std::string text;
        bool note;
    };
    // Every line logged, in order.
    const std::vector<Line>& Lines() const { return m_lines; }
    std::vector<std::string> Notes() const;

private:
    std::ofstream m_out;
    std::vector<Line> m_lines;
};

// Why the path is no file to read, empty when it leads to a regular file: a FIFO, a device, a socket or a
// folder is not read, as it might keep its reader waiting without end.
std::string HwCadFileProblem(const std::string& path);

// The format a file's content shows: 1 IGES, 2 VDA-FS, 3 STEP, 4 SAT, 0 none of them, unreadable or no
// regular file. A STEP file may start with a byte-order mark, blanks and comments before its "ISO-10303-21;";
// a VDA-FS file with blank and comment records before its "NAME = HEADER".
int HwDetectCadFormat(const std::string& path);

// The IGES, STEP and VDA-FS readers run in a process of their own (the reader program), so that a fault
// on a damaged file ends that process and the read answers IW_ERR_FILE with the reason noted; the
// entities reach the receptacle only once the whole file was read. A path that leads to no regular file
// is refused before the reader starts.
IwStatus hwiges_ReadIges(IwContext& context, const std::string& path, int options, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle);
IwStatus HwTSLibStepRead(IwContext& context, const std::string& path, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle);
// Reads a VDA-FS file as kernel/vdafs/HwVdafsRead.h describes.
IwStatus HwTSLibVdafsRead(IwContext& context, const std::string& path, HwMessageLogger& logger,
                          HwTSLibReceptacleInterface& receptacle);
// A format without a reader here: logs that and answers IW_ERR_NOT_SUPPORTED.
IwStatus HwTSLibSatRead(IwContext& context, const std::string& path, HwMessageLogger& logger,
                        HwTSLibReceptacleInterface& receptacle);
