// Writing an embedded file's bytes back to disk.
#include "document/files/EmbeddedFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

#include <string_view>

bool EmbeddedFile::ExportToFile(const CString& path) const
{
    std::vector<BYTE> bytes;
    try {
        bytes = GetContent();
    } catch (const CException&) {
        return false;
    }
    return platform::WriteFileAtomically(path,
                                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
