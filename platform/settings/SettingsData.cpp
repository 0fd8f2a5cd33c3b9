#include "platform/settings/SettingsData.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace platform {
namespace {

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsSubsection(std::string_view name, std::string_view parent)
{
    return name.size() > parent.size() && name[parent.size()] == '\\' &&
           SameName(name.substr(0, parent.size()), parent);
}

std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(static_cast<unsigned char>(c)));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reads a quoted text at the start of rest and moves past it; false when malformed.
bool Unquote(std::string_view& rest, std::string& out)
{
    out.clear();
    if (rest.empty() || rest[0] != '"')
        return false;
    std::size_t i = 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        if (rest[i] != '\\') {
            out += rest[i];
            continue;
        }
        if (++i >= rest.size())
            return false;
        switch (rest[i]) {
        case '\\':
        case '"':
            out += rest[i];
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            int hi = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
            int lo = hi >= 0 ? HexDigit(rest[i + 2]) : -1;
            if (lo < 0)
                return false;
            out += char(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    if (i >= rest.size())
        return false;
    rest.remove_prefix(i + 1);
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool ParseInteger(std::string_view digits, DWORD& value)
{
    if (digits.empty() || digits.size() > 8)
        return false;
    value = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0)
            return false;
        value = value * 16 + DWORD(d);
    }
    return true;
}

bool ParseBytes(std::string_view list, std::vector<BYTE>& bytes)
{
    bytes.clear();
    while (!list.empty()) {
        if (list.size() < 2 || HexDigit(list[0]) < 0 || HexDigit(list[1]) < 0)
            return false;
        bytes.push_back(BYTE(HexDigit(list[0]) * 16 + HexDigit(list[1])));
        list.remove_prefix(2);
        if (!list.empty()) {
            if (list[0] != ',' || list.size() == 1)
                return false;
            list.remove_prefix(1);
        }
    }
    return true;
}

bool ParseValue(std::string_view text, SettingValue& value)
{
    value = SettingValue();
    if (!text.empty() && text[0] == '"') {
        value.kind = SettingValue::Kind::Text;
        return Unquote(text, value.text) && text.empty();
    }
    if (StartsWith(text, "dword:")) {
        value.kind = SettingValue::Kind::Integer;
        return ParseInteger(text.substr(6), value.integer);
    }
    if (StartsWith(text, "hex:")) {
        value.kind = SettingValue::Kind::Binary;
        return ParseBytes(text.substr(4), value.bytes);
    }
    return false;
}

std::string_view TrimSpace(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string FormatValue(const SettingValue& value)
{
    switch (value.kind) {
    case SettingValue::Kind::Integer: {
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", unsigned(value.integer));
        return text;
    }
    case SettingValue::Kind::Binary: {
        std::string out = "hex:";
        for (std::size_t i = 0; i < value.bytes.size(); ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, i ? ",%02x" : "%02x", unsigned(value.bytes[i]));
            out += hex;
        }
        return out;
    }
    default:
        return Quote(value.text);
    }
}

} // namespace

SettingsData::Entry* SettingsData::Section::Find(std::string_view entryName)
{
    auto it = index.find(Lower(entryName));
    return it == index.end() ? nullptr : &entries[it->second];
}

void SettingsData::Section::Reindex()
{
    index.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.emplace(Lower(entries[i].name), i);
}

void SettingsData::Reindex()
{
    m_sectionIndex.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.emplace(Lower(m_sections[i].name), i);
}

SettingsData::Section* SettingsData::FindSection(std::string_view name)
{
    auto it = m_sectionIndex.find(Lower(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

const SettingsData::Section* SettingsData::FindSection(std::string_view name) const
{
    return const_cast<SettingsData*>(this)->FindSection(name);
}

const SettingValue* SettingsData::Find(std::string_view section, std::string_view name) const
{
    Section* s = const_cast<SettingsData*>(this)->FindSection(section);
    Entry* e = s ? s->Find(name) : nullptr;
    return e ? &e->value : nullptr;
}

SettingsData::Section& SettingsData::AddSection(std::string_view name)
{
    auto [it, added] = m_sectionIndex.emplace(Lower(name), m_sections.size());
    if (added) {
        m_sections.push_back(Section{std::string(name), {}, {}});
        ++m_revision;
    }
    return m_sections[it->second];
}

void SettingsData::SetIn(Section& section, std::string_view name, SettingValue value)
{
    auto [it, added] = section.index.emplace(Lower(name), section.entries.size());
    if (added) {
        section.entries.push_back(Entry{std::string(name), std::move(value)});
    } else if (section.entries[it->second].value != value) {
        section.entries[it->second].value = std::move(value);
    } else {
        return;
    }
    ++m_revision;
}

void SettingsData::Set(std::string_view section, std::string_view name, SettingValue value)
{
    SetIn(AddSection(section), name, std::move(value));
}

bool SettingsData::Remove(std::string_view section, std::string_view name)
{
    Section* s = FindSection(section);
    Entry* e = s ? s->Find(name) : nullptr;
    if (!e)
        return false;
    s->entries.erase(s->entries.begin() + (e - s->entries.data()));
    s->Reindex();
    ++m_revision;
    return true;
}

bool SettingsData::RemoveSection(std::string_view section)
{
    auto removed = std::remove_if(m_sections.begin(), m_sections.end(), [&](const Section& s) {
        return SameName(s.name, section) || IsSubsection(s.name, section);
    });
    bool any = removed != m_sections.end();
    m_sections.erase(removed, m_sections.end());
    if (any) {
        Reindex();
        ++m_revision;
    }
    return any;
}

std::vector<std::string> SettingsData::SectionNames() const
{
    std::vector<std::string> names;
    for (const Section& s : m_sections)
        names.push_back(s.name);
    return names;
}

std::vector<std::string> SettingsData::ValueNames(std::string_view section) const
{
    std::vector<std::string> names;
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->entries)
            names.push_back(e.name);
    return names;
}

std::string SettingsData::ToText() const
{
    std::string out = "; Settings. Values: \"text\" (escapes \\\\ \\\" \\n \\r \\t \\xHH), dword:hex number, "
                      "hex:bytes.\n";
    for (const Section& s : m_sections) {
        out += "\n[" + s.name + "]\n";
        for (const Entry& e : s.entries)
            out += Quote(e.name) + "=" + FormatValue(e.value) + "\n";
    }
    return out;
}

bool SettingsData::FromText(std::string_view text, std::string& problems)
{
    m_sections.clear();
    m_sectionIndex.clear();
    ++m_revision;
    problems.clear();
    // The section the lines belong to, by its position: adding sections moves them.
    std::size_t section = m_sections.size();
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = TrimSpace(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        bool ok = false;
        if (line[0] == '[') {
            ok = line.back() == ']' && line.size() > 2;
            if (ok)
                section = std::size_t(&AddSection(line.substr(1, line.size() - 2)) - m_sections.data());
        } else if (section < m_sections.size()) {
            std::string name;
            SettingValue value;
            std::string_view rest = line;
            ok = Unquote(rest, name);
            rest = TrimSpace(rest);
            ok = ok && !rest.empty() && rest[0] == '=' && ParseValue(TrimSpace(rest.substr(1)), value);
            if (ok)
                SetIn(m_sections[section], name, std::move(value));
        }
        if (!ok)
            problems += "line " + std::to_string(lineNumber) + ": cannot be read\n";
    }
    return problems.empty();
}

} // namespace platform
