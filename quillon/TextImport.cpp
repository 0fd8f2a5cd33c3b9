#include "quillon/TextImport.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/UiHost.h"
#include "quillon/DTextImportOptions.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == ';';
}

// Splits a line at blanks, tabs, commas and semicolons; a field in double quotes may hold them.
bool SplitFields(const std::string& line, std::vector<std::string>& fields, CString& reason)
{
    fields.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (IsSeparator(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                reason = BKWLang.Get("a quoted name is not closed");
                return false;
            }
            fields.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !IsSeparator(line[end]))
            ++end;
        fields.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

bool ToNumber(const std::string& text, double& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

bool HoldsControlCharacters(const std::string& line)
{
    for (unsigned char c : line)
        if (c < 0x20 && c != '\t')
            return true;
    return false;
}

bool IsBlankOrComment(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#' || line.compare(first, 2, "//") == 0;
}

} // namespace

IMPLEMENT_DYNAMIC(TextImport, CObject)

TextImport::TextImport() = default;
TextImport::~TextImport() = default;

double TextImport::MetresPerUnit(int units)
{
    switch (units) {
    case Metres: return 1.0;
    case Millimetres: return 0.001;
    case Centimetres: return 0.01;
    case Feet: return 0.3048;
    default: return 0.0254;
    }
}

const TextImportFormat& TextImport::GetCurrentFormat() const
{
    const auto& formats = TextImportFormat::Predefined();
    if (m_nFormat < 0 || m_nFormat >= int(formats.size()))
        throw CInvalidArgException("text import format index out of range");
    return formats[size_t(m_nFormat)];
}

int TextImport::FindFormatByName(const CString& name, int& index) const
{
    const auto& formats = TextImportFormat::Predefined();
    for (size_t i = 0; i < formats.size(); ++i)
        if (StringHelper::NameCompare(formats[i].m_strName, name)) {
            index = int(i);
            return 1;
        }
    return 0;
}

void TextImport::SetClipboardDataSource()
{
    m_bClipboard = true;
    m_strSourcePath.Empty();
}

void TextImport::SetFileDataSource(const CString& path)
{
    m_bClipboard = false;
    m_strSourcePath = path;
}

int TextImport::ShowOptions()
{
    DTextImportOptions dialog(*this);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

bool TextImport::OpenSource()
{
    if (m_bClipboard) {
        m_clipboardText = platform::UiHost::Get().GetClipboardText().GetString();
        m_source = std::make_unique<std::istringstream>(m_clipboardText);
        return true;
    }
    auto file = std::make_unique<std::ifstream>(m_strSourcePath.GetString(), std::ios::binary);
    if (!*file)
        return false;
    m_source = std::move(file);
    return true;
}

bool TextImport::GetNewLine(CString& line)
{
    if (!m_source)
        return false;
    std::string text;
    int c;
    while ((c = m_source->get()) != std::char_traits<char>::eof() && c != '\n') {
        if (text.size() == size_t(kMaxLineLength)) {
            m_strError.Format(BKWLang.Get("Line %d is longer than %d characters.").GetString(), m_nLines + 1,
                              kMaxLineLength);
            return false;
        }
        text.push_back(char(c));
    }
    if (c == std::char_traits<char>::eof() && text.empty())
        return false;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    return true;
}

bool TextImport::ReadFields(const std::vector<std::string>& fields, TextImportEntity& entity, CString& reason) const
{
    const TextImportFormat& format = GetCurrentFormat();
    if (fields.size() != format.m_columns.size()) {
        reason.Format(BKWLang.Get("%d values expected, %d found").GetString(), int(format.m_columns.size()),
                      int(fields.size()));
        return false;
    }
    const double metres = MetresPerUnit(m_nUnits);
    for (size_t i = 0; i < fields.size(); ++i) {
        const TextColumn column = format.m_columns[i];
        const std::string& field = fields[i];
        switch (column) {
        case TextColumn::Collection: entity.m_strCollection = field; continue;
        case TextColumn::Group: entity.m_strGroup = field; continue;
        case TextColumn::Name: entity.m_strName = field; continue;
        default: break;
        }
        double value = 0;
        if (!ToNumber(field, value)) {
            reason.Format(BKWLang.Get("\"%s\" is not a number").GetString(), field.c_str());
            return false;
        }
        switch (column) {
        case TextColumn::X: entity.m_position.x = value * metres; break;
        case TextColumn::Y: entity.m_position.y = value * metres; break;
        case TextColumn::Z: entity.m_position.z = value * metres; break;
        case TextColumn::I: entity.m_vector.x = value; break;
        case TextColumn::J: entity.m_vector.y = value; break;
        case TextColumn::K: entity.m_vector.z = value; break;
        case TextColumn::Offset1: entity.m_offset1 = value * metres; break;
        case TextColumn::Offset2: entity.m_offset2 = value * metres; break;
        case TextColumn::Rx: entity.m_rotation.x = value; break;
        case TextColumn::Ry: entity.m_rotation.y = value; break;
        case TextColumn::Rz: entity.m_rotation.z = value; break;
        case TextColumn::TolX: entity.m_tolerance.x = value; break;
        case TextColumn::TolY: entity.m_tolerance.y = value; break;
        case TextColumn::TolZ: entity.m_tolerance.z = value; break;
        case TextColumn::Tol: entity.m_dTolerance = value; break;
        case TextColumn::Signed: entity.m_dSigned = value; break;
        case TextColumn::W1: entity.m_weights[0] = value; break;
        case TextColumn::W2: entity.m_weights[1] = value; break;
        case TextColumn::W3: entity.m_weights[2] = value; break;
        case TextColumn::W4: entity.m_weights[3] = value; break;
        default: break;
        }
    }
    if (format.m_bDirection && entity.m_vector.Length() == 0) {
        reason = BKWLang.Get("the direction has no length");
        return false;
    }
    entity.m_bTolerance = format.HasColumn(TextColumn::Tol);
    entity.m_bSigned = format.HasColumn(TextColumn::Signed);
    return true;
}

bool TextImport::Scan(bool deliver)
{
    m_nEntities = m_nLines = m_nSkipped = 0;
    m_strError.Empty();
    if (!OpenSource()) {
        m_strError.Format(BKWLang.Get("The file %s cannot be opened.").GetString(), m_strSourcePath.GetString());
        return false;
    }
    std::vector<std::string> fields;
    CString line;
    while (GetNewLine(line)) {
        ++m_nLines;
        std::string text = line.str();
        if (m_nLines == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0)
            text.erase(0, 3);
        CString reason;
        if (HoldsControlCharacters(text))
            reason = BKWLang.Get("the line holds characters that are not text");
        else if (IsBlankOrComment(text)) {
            ++m_nSkipped;
            continue;
        }
        TextImportEntity entity;
        if (reason.IsEmpty() && SplitFields(text, fields, reason) && ReadFields(fields, entity, reason)) {
            ++m_nEntities;
            if (deliver)
                ProcessEntity(entity);
            continue;
        }
        m_strError.Format(BKWLang.Get("Line %d: %s.").GetString(), m_nLines, reason.GetString());
        break;
    }
    m_source.reset();
    m_clipboardText.clear();
    return m_strError.IsEmpty();
}

bool TextImport::Check()
{
    GetCurrentFormat();
    m_bChecked = Scan(false);
    if (!m_bChecked)
        m_nEntities = 0; // none was imported
    return m_bChecked;
}

int TextImport::ImportNow()
{
    if (!m_bChecked && !Check())
        return 0;
    m_bChecked = false;
    return Scan(true) ? 1 : 0;
}

int TextImport::ProcessEntity(const TextImportEntity&)
{
    return 1;
}
