#include "kernel/HwCadReaders.h"

#include "kernel/HwCadReaderModule.h"
#include "kernel/KernelModule.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include <cstdio>
#include <fstream>

HwMessageLogger::HwMessageLogger(const std::string& path, bool append)
{
    if (!path.empty())
        m_out.open(path, append ? std::ios::app : std::ios::trunc);
}

void HwMessageLogger::Log(const std::string& line)
{
    if (m_out)
        m_out << line << '\n' << std::flush;
}

bool HwIsReaderInstalled(int format) { return format == 1 || format == 3; }

int HwDetectCadFormat(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    if (head.empty())
        return 0;
    size_t start = head.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && head.compare(start, 13, "ISO-10303-21;") == 0)
        return 3;
    // IGES: fixed 80-column records, the first one of the start section ('S' in column 73).
    size_t end = head.find_first_of("\r\n");
    if (end != std::string::npos && end >= 73 && head[72] == 'S')
        return 1;
    if (head.compare(0, 6, "HEADER") == 0 || head.find("VDAFS") != std::string::npos)
        return 2;
    // SAT: a version line of four integers, then the product line.
    unsigned a, b, c, d;
    if (std::sscanf(head.c_str(), "%u %u %u %u", &a, &b, &c, &d) == 4 && a >= 100)
        return 4;
    return 0;
}

namespace
{

// The translators report through their own log, not the console.
[[maybe_unused]] const bool quietTranslators = [] {
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    return true;
}();

// The reader's module, loaded on first use and kept to the program's end: its entry, or null with the
// reason.
ReadCadFile LoadReaderModule(std::string& error)
{
    static std::string failure;
    static const auto read = reinterpret_cast<ReadCadFile>(
        kernel::LoadModuleEntry(VELTRANE_CAD_READER_MODULE, VELTRANE_CAD_READER_MODULE_NAME,
                                "veltrane_read_cad_file", failure));
    error = failure;
    return read;
}

IwStatus ReadThroughModule(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                           HwTSLibReceptacleInterface& receptacle)
{
    std::string error;
    const ReadCadFile read = LoadReaderModule(error);
    if (!read) {
        logger.Log(std::string("The ") + formatName + " reader is not installed: " + error);
        return IW_ERR_NOT_SUPPORTED;
    }
    return read(format, &path, &logger, &receptacle);
}

} // namespace

IwStatus hwiges_ReadIges(IwContext&, const std::string& path, int, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle)
{
    return ReadThroughModule(1, "IGES", path, logger, receptacle);
}

IwStatus HwTSLibStepRead(IwContext&, const std::string& path, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle)
{
    return ReadThroughModule(3, "STEP", path, logger, receptacle);
}

IwStatus HwTSLibSatRead(IwContext&, const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface&)
{
    logger.Log("SAT files cannot be read by this installation: " + path);
    return IW_ERR_NOT_SUPPORTED;
}

IwStatus HwTSLibVdafsRead(IwContext&, const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface&)
{
    logger.Log("VDA-FS files cannot be read by this installation: " + path);
    return IW_ERR_NOT_SUPPORTED;
}
