/*
 * Parses rows of the instrument model list, taking text lines in order through an index that the
 * caller shares from row to row. The class kind on a row's first line decides which lines follow:
 * base models lack the uncertainty line, and arms add two lines to each part. Read therefore has
 * to consume exactly the lines of its row, or the next row starts in the wrong place. Fields that
 * a row leaves out keep the constructor's defaults, so Read expects a newly made object.
 */
#include "instruments/InstrumentType.h"

#include "olmarek/StringHelper.h"

#include <cstdio>
#include <cstring>

IMPLEMENT_DYNCREATE(InstrumentType, CObject)

namespace
{

// A word's position is its axis code, so the order must not change.
const char* const kAxisWords[] = {"none", "x", "y", "z", "rx", "ry", "rz"};

// The next line, or an empty one past the end.
const std::string& LineAt(const std::vector<std::string>& lines, std::size_t& next)
{
    // Static, because a reference to it is returned and must outlive the call. An empty line makes
    // sscanf match nothing, which leaves the caller's defaults in place.
    static const std::string none;
    return next < lines.size() ? lines[next++] : none;
}

void ReadSix(const std::string& line, double values[6])
{
    // A line with fewer than six numbers leaves the remaining values untouched, so callers zero
    // the array first.
    std::sscanf(line.c_str(), "%lf%lf%lf%lf%lf%lf", &values[0], &values[1], &values[2], &values[3], &values[4],
                &values[5]);
}

} // namespace

InstrumentType::InstrumentType()
{
    std::memset(m_partPlacement, 0, sizeof m_partPlacement);
    std::memset(m_jointParameters, 0, sizeof m_jointParameters);
    std::memset(m_jointAxis, 0, sizeof m_jointAxis);
    std::memset(m_uncertainty, 0, sizeof m_uncertainty);
    for (double& increment : m_jointIncrement)
        increment = 0.01;
}

void InstrumentType::Read(const std::vector<std::string>& lines, std::size_t& next)
{
    int kind = 0;
    std::sscanf(LineAt(lines, next).c_str(), "%d", &kind);
    m_classKind = WORD(kind);
    m_baseModelRow = kind == kBaseModelKind ? 1 : 0;
    m_armRow = kind == kArmKind ? 1 : 0;

    CString codeLine(LineAt(lines, next));
    int code = 0;
    std::sscanf(codeLine.GetString(), "%d", &code);
    m_code = WORD(code);
    int open = codeLine.Find('(');
    int close = open >= 0 ? codeLine.Find(')', open + 1) : -1;
    // Without parentheses both positions are -1 and the pictures stay as they were. "12 (a.bmp,
    // b.bmp)" gives code 12 and the pictures "a.bmp" and "b.bmp", the blank after the comma being
    // trimmed.
    if (close > open) {
        CString pictures = codeLine.Mid(open + 1, close - open - 1);
        int comma = pictures.Find(',');
        m_picture = comma >= 0 ? pictures.Left(comma) : pictures;
        m_secondPicture = comma >= 0 ? pictures.Mid(comma + 1) : CString();
        m_picture.Trim();
        m_secondPicture.Trim();
    }

    m_name = CString(LineAt(lines, next));
    m_name.TrimRight("\r\n");

    if (!m_baseModelRow)
        std::sscanf(LineAt(lines, next).c_str(), "%lf%lf%lf%lf", &m_uncertainty[0], &m_uncertainty[1],
                    &m_uncertainty[2], &m_uncertainty[3]);

    int parts = 0;
    std::sscanf(LineAt(lines, next).c_str(), "%d", &parts);
    m_partCount = parts < 0 ? 0 : parts > kMaxParts ? kMaxParts : parts;
    // Runs to the declared count, not the stored one: with 12 parts, 10 are kept and the lines of
    // the other two are still consumed.
    for (int part = 0; part < parts && next < lines.size(); ++part) {
        bool kept = part < kMaxParts;
        std::string fileLine = LineAt(lines, next);
        if (!fileLine.empty())
            fileLine.pop_back();
        double placement[6] = {0, 0, 0, 0, 0, 0};
        ReadSix(LineAt(lines, next), placement);
        if (kept) {
            m_modelFile[part] = CString(fileLine.substr(0, kMaxModelFileName));
            std::memcpy(m_partPlacement[part], placement, sizeof placement);
        }
        if (m_armRow) {
            double joint[6] = {0, 0, 0, 0, 0, 0};
            ReadSix(LineAt(lines, next), joint);
            const std::string& motion = LineAt(lines, next);
            if (kept) {
                std::memcpy(m_jointParameters[part], joint, sizeof joint);
                ReadMotionLine(motion, part);
            }
        }
    }
}

void InstrumentType::ReadMotionLine(const std::string& line, int part)
{
    char word[301] = {};
    if (std::sscanf(line.c_str(), "%300s", word) != 1)
        return;
    // With "rz (0.5) [rx, ry]" the axis becomes 6, the increment 0.5 and the coupled axes 4 and 5.
    // An unknown word leaves the axis at 0, and the rest of the line is still read.
    int axis = AxisCodeOf(CString(word));
    if (axis >= 0)
        m_jointAxis[part] = WORD(axis);
    CString text(line);
    int open = text.Find('(');
    if (open >= 0)
        std::sscanf(text.GetString() + open + 1, "%lf", &m_jointIncrement[part]);
    int bracket = text.Find('[');
    int closing = bracket >= 0 ? text.Find(']', bracket + 1) : -1;
    if (closing > bracket) {
        CStringArray items;
        StringHelper::GetCSVItems(text.Mid(bracket + 1, closing - bracket - 1), items);
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            int coupled = AxisCodeOf(items[i]);
            // Drops both unknown words (-1) and "none" (0).
            if (coupled > 0)
                m_coupledAxes[part].Add(WORD(coupled));
        }
    }
}

bool InstrumentType::AxisWordOf(WORD axisCode, CString& text)
{
    if (axisCode >= sizeof kAxisWords / sizeof kAxisWords[0])
        return false;
    text = kAxisWords[axisCode];
    return true;
}

int InstrumentType::AxisCodeOf(const CString& word)
{
    CString trimmed = word;
    trimmed.Trim();
    for (int i = 0; i < int(sizeof kAxisWords / sizeof kAxisWords[0]); ++i)
        if (trimmed.CompareNoCase(kAxisWords[i]) == 0)
            return i;
    return -1;
}
