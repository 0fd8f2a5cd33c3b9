// Feeds arbitrary bytes to the readers of imported text files: the DMIS results reader, the token
// reader of numeric text files, the line reader of the point files (name and numbers per line), the
// line parser of the IJK vector files and the Polyworks point reader. Every input must end normally, never in a crash, a hang or a huge
// allocation.
#include "cad/DmisFile.h"
#include "cad/ImportLines.h"
#include "cad/TextFile.h"
#include "objects/VectorContainer.h"
#include "quillon/PolyworksFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
class CountingPolyworksReader : public CPWFileImporterWrapper
{
public:
    CountingPolyworksReader() : CPWFileImporterWrapper(25.4) {}
    int AddPoint(double, double, double) override { return ++m_points > 0; }

private:
    long m_points = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/textfile_fuzz_" + std::to_string(::getpid());
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    DmisFile dmis;
    dmis.Read(path.c_str());

    TextFile text;
    if (text.Open(path.c_str(), CFile::modeRead | CFile::typeText)) {
        CString token;
        double value = 0;
        // Tokens, numbers and rest-of-line reads in turn, as a numeric file's reader mixes them.
        for (int i = 0;; ++i) {
            const int code = i % 3 == 0   ? text.ReadDouble(value)
                             : i % 3 == 1 ? text.NextToken(token)
                                          : text.ReadRestOfLine(token);
            if (code == TextFile::kEnd)
                break;
            if (i % 7 == 0)
                text.PushBack();
        }
        text.Close();
    }

    ImportLines lines;
    if (lines.Open(path.c_str())) {
        CString line;
        CString name;
        double values[4];
        while (lines.Next(line) == ImportLines::kLine) {
            ImportLines::ReadNameAndNumbers(line, "%s%lf%lf%lf%lf", name, values, 4);
            ImportLines::ReadNameAndNumbers(line, "%*s%s%lf%lf%lf", name, values, 3);
            Vector point;
            Vector direction;
            VectorContainer::ParseIJKLine(line, point, direction, name);
        }
    }

    CountingPolyworksReader polyworks;
    polyworks.m_strSourceFile = path.c_str();
    polyworks.ImportNow();
    return 0;
}
