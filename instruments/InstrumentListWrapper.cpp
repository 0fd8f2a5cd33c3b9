/*
 * Reads the instrument list into rows and finds rows by code or name. Load takes in the whole file
 * and hands its text to LoadFromText, which drops the old rows, cuts the text into lines and lets
 * each new row read itself from them. One line index is shared between that loop and the rows. The
 * lookups scan from the start, so among duplicates the earliest row in the file wins.
 */
#include "instruments/InstrumentListWrapper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"

#include <fstream>
#include <sstream>

namespace
{

// Lines as a C reader with a 300-character buffer sees them: each keeps its line end, a longer line
// continues as the next one. Carriage returns before line ends go, as in text mode.
std::vector<std::string> SplitLines(const std::string& text)
{
    // 299 characters and a closing null fill a 300-character buffer. A line of 700 characters plus
    // its line end comes out as pieces of 299, 299 and 103.
    constexpr std::size_t kLimit = 299;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Dropped before it is counted, so it takes no room in the limit. A carriage return
        // anywhere else stays in the line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += c;
        if (c == '\n' || line.size() == kLimit) {
            lines.push_back(line);
            line.clear();
        }
    }
    // The last line may lack a line end and still counts.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

CString InstrumentListWrapper::ModelFolder(const CString& programDirectory)
{
    return programDirectory + "Instrument Models/";
}

CString InstrumentListWrapper::ListPath(const CString& programDirectory)
{
    return ModelFolder(programDirectory) + "Instrument.lst";
}

bool InstrumentListWrapper::Load(const CString& programDirectory, bool quiet)
{
    CString path = ListPath(programDirectory);
    std::ifstream file(path.GetString(), std::ios::binary);
    if (!file) {
        if (!quiet) {
            CString message;
            message.Format("%s%s%s", BKWLang.Get("Could not open Instrument Database File:\n"), path,
                           BKWLang.Get("\nReinstall Veltrane."));
            AfxMessageBox(message);
        }
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    LoadFromText(text.str());
    return true;
}

void InstrumentListWrapper::LoadFromText(const std::string& text)
{
    DeleteAll();
    std::vector<std::string> lines = SplitLines(text);
    std::size_t next = 0;
    while (next < lines.size()) {
        CString line(lines[next]);
        line.Trim();
        // Looked for only where a new row would start, in upper or lower case; whatever follows it
        // is not read.
        if (line.CompareNoCase("END") == 0)
            break;
        if (line.IsEmpty()) {
            ++next;
            continue;
        }
        auto* row = new InstrumentType;
        // Read must move the index past the lines it uses: the loop itself steps over blank lines
        // only.
        row->Read(lines, next);
        Add(row);
    }
}

int InstrumentListWrapper::FindType(WORD code) const
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        if (GetAt(i)->m_code == code && !GetAt(i)->m_baseModelRow)
            return int(i);
    return -1;
}

int InstrumentListWrapper::FindBaseModel(WORD code) const
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        if (GetAt(i)->m_code == code && GetAt(i)->m_baseModelRow)
            return int(i);
    return -1;
}

bool InstrumentListWrapper::FindCodeByName(const CString& name, WORD& code) const
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        // Unlike the lookups by code, this one accepts base model rows too.
        if (StringHelper::NameCompare(GetAt(i)->m_name, name)) {
            code = GetAt(i)->m_code;
            return true;
        }
    }
    return false;
}
