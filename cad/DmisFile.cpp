#include "cad/DmisFile.h"

#include "cad/ImportLines.h"
#include "olmarek/BKWLanguageSupport.h"

#include <cmath>
#include <cstdio>

namespace
{
// A statement joined from continuation lines is refused beyond this length.
constexpr int kMaxStatementLength = 1024 * 1024;

bool AllFinite(const double* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}
} // namespace

bool DmisFile::ReadFixedColumns(const CString& line, double values[6])
{
    for (int i = 0; i < 6; ++i) {
        if (8 * i >= line.GetLength())
            return false;
        const CString field = line.Mid(8 * i, 8);
        if (std::sscanf(field.GetString(), "%lf", &values[i]) != 1 || !std::isfinite(values[i]))
            return false;
    }
    return true;
}

bool DmisFile::ReadStatement(const CString& statement, DmisRecord& out)
{
    const int slash = statement.Find('/');
    if (slash < 0)
        return false;
    CString keyword = statement.Left(slash);
    keyword.TrimRight();
    CString arguments = statement.Mid(slash + 1);
    arguments.TrimLeft();
    if (arguments.IsEmpty())
        return false;
    const int comma = arguments.Find(',');
    if (comma < 0)
        return false;
    CString first = arguments.Left(comma);
    first.TrimRight();
    if (keyword.CompareNoCase("MEAS") == 0) {
        const int open = arguments.Find('(');
        const int close = arguments.Find(')');
        if (first.IsEmpty() || open < 0 || close < open)
            return false;
        m_group.Format("%s(%s)", first.GetString(), arguments.Mid(open + 1, close - open - 1).GetString());
        m_baseName = "Pt";
        m_counter = 0;
        return false;
    }
    if (keyword.CompareNoCase("PTMEAS") != 0 || first.CompareNoCase("CART") != 0)
        return false;
    double xyz[3];
    if (std::sscanf(arguments.GetString() + comma + 1, "%lf,%lf,%lf", &xyz[0], &xyz[1], &xyz[2]) != 3 ||
        !AllFinite(xyz, 3))
        return false;
    out.kind = DmisRecord::kPoint;
    out.group = m_group;
    out.name.Format("%s_%d", m_baseName.GetString(), m_counter++);
    out.position = Vector(xyz[0], xyz[1], xyz[2]);
    return true;
}

bool DmisFile::Read(const char* path, const std::function<void(long)>& progress)
{
    m_records.clear();
    m_error.Empty();
    m_group.Empty();
    m_baseName.Empty();
    m_counter = 0;
    ImportLines lines;
    if (!lines.Open(path)) {
        m_error = BKWLang.Get("Error Opening File.");
        return false;
    }
    // A line the import cannot take is skipped like any line it does not understand.
    lines.SkipRefusedLines();
    auto damaged = [&](const CString& why) {
        m_records.clear();
        m_error = why;
        return false;
    };
    CString line;
    for (;;) {
        ImportLines::Result read = lines.Next(line);
        if (read == ImportLines::kDamaged)
            return damaged(lines.GetError());
        if (read == ImportLines::kEnd)
            break;
        line.Trim();
        if (line.IsEmpty())
            continue;
        // Trailing "$" continues the statement on the next line. A statement past the limit is read
        // to its end and skipped.
        bool tooLong = false;
        while (!line.IsEmpty() && line[line.GetLength() - 1] == '$') {
            line.TrimRight('$');
            CString next;
            read = lines.Next(next);
            if (read == ImportLines::kDamaged)
                return damaged(lines.GetError());
            if (read == ImportLines::kEnd)
                break;
            next.Trim();
            if (tooLong) {
                line = next;
                continue;
            }
            line += next;
            if (line.GetLength() > kMaxStatementLength) {
                tooLong = true;
                line = next;
            }
        }
        if (tooLong)
            continue;
        if (line.Left(4) == "LINE") {
            char name[101] = "";
            if (std::sscanf(line.GetString() + 4, "%100s", name) != 1)
                name[0] = '\0';
            CString columns;
            read = lines.Next(columns);
            if (read == ImportLines::kDamaged)
                return damaged(lines.GetError());
            if (read == ImportLines::kEnd)
                break;
            double values[6];
            if (ReadFixedColumns(columns, values)) {
                DmisRecord record;
                record.kind = DmisRecord::kVector;
                record.name = name;
                record.position = Vector(values[0], values[1], values[2]);
                record.direction = Vector(values[3], values[4], values[5]);
                m_records.push_back(record);
            }
        } else {
            DmisRecord record;
            if (ReadStatement(line, record))
                m_records.push_back(record);
            if (progress)
                progress(lines.GetProgress());
        }
    }
    return true;
}
