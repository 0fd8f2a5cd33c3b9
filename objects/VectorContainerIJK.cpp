// Vectors read from an xyz,ijk text file: tool-path "GOTO/" lines and named lines.
#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A line longer than this is no line of an IJK file: it is skipped without being held whole.
constexpr std::size_t kMaxIJKLine = 64 * 1024;

bool ReadIJKNumber(const CString& text, double& value)
{
    return std::sscanf(text.GetString(), "%lf", &value) == 1 && std::isfinite(value);
}
} // namespace

int VectorContainer::ParseIJKLine(CString& line, Vector& point, Vector& vector, CString& name)
{
    const int path = line.Find("GOTO/");
    if (path >= 0) {
        line = line.Mid(path + 5);
        name.Empty();
    } else {
        const int comma = line.Find(',');
        if (comma < 0)
            return 0;
        name = line.Left(comma);
        name.Trim();
        line = line.Mid(comma + 1);
    }
    double values[6];
    if (!ReadIJKNumber(line, values[0]))
        return 0;
    for (int i = 1; i < 6; ++i) {
        const int comma = line.Find(',');
        if (comma < 0)
            return 0;
        line = line.Mid(comma + 1);
        if (!ReadIJKNumber(line, values[i]))
            return 0;
    }
    point = Vector(values[0], values[1], values[2]);
    vector = Vector(values[3], values[4], values[5]);
    return 1;
}

int VectorContainer::ImportIJK()
{
    // The file's coordinates are in the working frame of the group's job; a group the import command
    // has just made joins no collection before it is read, and is the current job's.
    const CTDoc* document = GetDoc() ? GetDoc() : GetCurrentDoc();
    if (!document)
        return 0;
    CFileDialog dialog(TRUE, "ijk", "*.ijk", OFN_ENABLESIZING, "IJK Files (*.ijk)|*.ijk|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("IJK Import");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return 0;
    std::FILE* file = std::fopen(dialog.GetPathName().GetString(), "rb");
    if (!file) {
        AfxMessageBox(BKWLang.Get("Could not open IJK Data File!"), MB_OK);
        return 0;
    }
    // The whole file is read before the group changes; each line by itself. A line's text ends at a
    // NUL byte, as the number reading does.
    std::vector<std::unique_ptr<GVector>> read;
    std::string text;
    for (int c = 0;;) {
        text.clear();
        bool any = false, tooLong = false;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
            any = true;
            if (text.size() >= kMaxIJKLine)
                tooLong = true;
            else
                text += char(c);
        }
        if (!any && c == EOF)
            break;
        if (tooLong)
            continue;
        CString line(text.c_str());
        line.TrimRight();
        Vector point;
        Vector direction;
        CString name;
        if (!ParseIJKLine(line, point, direction, name))
            continue;
        if (name.IsEmpty() || name.Find("GOTO") >= 0)
            name.Format("P%d", int(read.size()));
        Vector world;
        Vector worldDirection;
        document->FromWorking(point, world);
        document->FromWorkingRot(direction, worldDirection);
        read.push_back(std::make_unique<GVector>(name, world, worldDirection));
    }
    // A file that could not be read to its end imports nothing rather than a part reported as the whole.
    const bool unread = std::ferror(file) != 0;
    std::fclose(file);
    if (unread) {
        AfxMessageBox(BKWLang.Get("Could not open IJK Data File!"), MB_OK);
        return 0;
    }
    for (auto& vector : read)
        AddVector(vector.release());
    return 1;
}
