/*
 * Encodes named values as binary or text and decodes either form back into the store. Reading
 * picks the form from the leading bytes, parses everything into a separate list and only then
 * replaces the held values through Put, which keeps names unique. Writing builds the whole output
 * in memory and hands it to an atomic file write. The kind number, which is the variant's index,
 * ties both forms together: the writers take it from the value and the readers switch on it, so
 * variant, enumeration and switches must stay in the same order.
 */
#include "olmarek/VereRivoz.h"

#include "platform/core/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr char kBinaryMagic[4] = {'V', 'R', 'V', 'Z'};
constexpr std::uint8_t kBinaryVersion = 1;
constexpr std::string_view kTextHeader = "VereRivoz 1";
// Both readers reject kind numbers from this one up, so it has to grow with the variant and its
// enumeration; a kind added there also needs a branch in ReadBinaryData, ParseTextData, TextOf and
// ToBinary.
constexpr int kKindCount = 6;

void Fail(CString* error, const char* text)
{
    if (error)
        *error = text;
}

// Little-endian writer of the binary form.
class Writer
{
public:
    void Byte(std::uint8_t value) { m_bytes.push_back(char(value)); }
    void U32(std::uint32_t value)
    {
        // Lowest byte first whatever the machine's own order: 258 goes out as 2, 1, 0, 0.
        for (int i = 0; i < 4; ++i)
            Byte(std::uint8_t(value >> (8 * i)));
    }
    void Real(double value)
    {
        std::uint64_t bits = 0;
        // Copies the bit pattern instead of converting the number, so negative zero and infinities
        // survive unchanged.
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i)
            Byte(std::uint8_t(bits >> (8 * i)));
    }
    void Text(const CString& text)
    {
        // The length in bytes goes first, so a text may hold any byte, zero included.
        U32(std::uint32_t(text.GetLength()));
        m_bytes.append(text.GetString(), std::size_t(text.GetLength()));
    }
    void Raw(const char* bytes, std::size_t count) { m_bytes.append(bytes, count); }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Reader of the binary form; every read is checked against what is left.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool Byte(std::uint8_t& value)
    {
        if (m_at + 1 > m_bytes.size())
            return false;
        value = std::uint8_t(m_bytes[m_at++]);
        return true;
    }
    bool U32(std::uint32_t& value)
    {
        // m_at never passes the end, so this subtraction cannot wrap below zero; a failed read
        // leaves the position where it was.
        if (m_bytes.size() - m_at < 4)
            return false;
        value = 0;
        // The cast through an unsigned byte matters where char is signed: 0xFF would otherwise
        // widen to a negative number and set all the higher bits.
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(std::uint8_t(m_bytes[m_at++])) << (8 * i);
        return true;
    }
    bool Real(double& value)
    {
        if (m_bytes.size() - m_at < 8)
            return false;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= std::uint64_t(std::uint8_t(m_bytes[m_at++])) << (8 * i);
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    bool Text(CString& text)
    {
        std::uint32_t length = 0;
        // Compares the length with what is left instead of adding it to m_at, so a huge length
        // cannot overflow the sum.
        if (!U32(length) || length > m_bytes.size() - m_at)
            return false;
        text = CString(m_bytes.substr(m_at, length));
        m_at += length;
        return true;
    }
    bool Skip(std::size_t count)
    {
        if (m_bytes.size() - m_at < count)
            return false;
        m_at += count;
        return true;
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

bool ReadReals(Reader& in, double* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!in.Real(values[i]))
            return false;
    return true;
}

bool ReadBinaryData(Reader& in, int kind, VereRivoz::Data& data)
{
    switch (VereRivoz::Kind(kind)) {
    case VereRivoz::Kind::Integer: {
        std::uint32_t bits = 0;
        if (!in.U32(bits))
            return false;
        // The unsigned pattern is taken as two's complement, so 0xFFFFFFFF comes back as -1.
        data = int(std::int32_t(bits));
        return true;
    }
    case VereRivoz::Kind::Double: {
        double value = 0;
        if (!in.Real(value))
            return false;
        data = value;
        return true;
    }
    case VereRivoz::Kind::String: {
        CString text;
        if (!in.Text(text))
            return false;
        data = text;
        return true;
    }
    case VereRivoz::Kind::Boolean: {
        std::uint8_t flag = 0;
        if (!in.Byte(flag) || flag > 1)
            return false;
        data = flag == 1;
        return true;
    }
    case VereRivoz::Kind::Vector: {
        double v[3];
        if (!ReadReals(in, v, 3))
            return false;
        data = Vector(v[0], v[1], v[2]);
        return true;
    }
    case VereRivoz::Kind::Transform: {
        double m[4][4];
        if (!ReadReals(in, &m[0][0], 16))
            return false;
        data = Transform(m);
        return true;
    }
    }
    return false;
}

bool ReadBinary(std::string_view bytes, std::vector<VereRivoz::Value>& values)
{
    Reader in(bytes);
    std::uint8_t version = 0;
    std::uint32_t count = 0;
    if (!in.Skip(sizeof kBinaryMagic) || !in.Byte(version) || version != kBinaryVersion || !in.U32(count))
        return false;
    // Each value takes at least a kind byte, a name length and one byte of value.
    if (count > in.Left() / 6)
        return false;
    // The check above ties this allocation to the input's size: 60 bytes left allow at most 10
    // values.
    values.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        VereRivoz::Value value;
        if (!in.Byte(kind) || kind >= kKindCount || !in.Text(value.name) || !ReadBinaryData(in, kind, value.data))
            return false;
        values.push_back(std::move(value));
    }
    // Left-over bytes after the last value make the whole input invalid.
    return in.Left() == 0;
}

// Texts of the text form: backslash, tab, line feed and carriage return escaped.
std::string Escape(const CString& text)
{
    // ReadText cuts lines at line feeds, fields at tabs and drops a carriage return at a line's
    // end, so none of these may appear raw; the backslash is doubled to keep the escapes
    // unambiguous.
    std::string out;
    for (const char c : std::string_view(text.GetString(), std::size_t(text.GetLength()))) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view text, CString& out)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and is refused, as is any letter that
        // Escape does not write.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\': plain += '\\'; break;
        case 't': plain += '\t'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        default: return false;
        }
    }
    out = CString(plain);
    return true;
}

std::string FormatReal(double value)
{
    char buffer[40];
    // Seventeen significant digits are enough for any finite double to read back as the same
    // value; the longest result, such as -1.7976931348623157e+308, takes 24 characters.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// Exactly count numbers separated by single blanks.
bool ParseReals(std::string_view text, double* values, int count)
{
    const std::string copy(text);
    const char* at = copy.c_str();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && *at++ != ' ')
            return false;
        // strtod skips leading blanks by itself, so two blanks in a row would pass without this
        // test.
        if (*at == ' ' || *at == '\0')
            return false;
        char* end = nullptr;
        values[i] = std::strtod(at, &end);
        if (end == at)
            return false;
        at = end;
    }
    return *at == '\0';
}

bool ParseTextData(int kind, std::string_view text, VereRivoz::Data& data)
{
    switch (VereRivoz::Kind(kind)) {
    case VereRivoz::Kind::Integer: {
        const std::string copy(text);
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it, so an old ERANGE would spoil a good
        // number.
        errno = 0;
        const long value = std::strtol(copy.c_str(), &end, 10);
        // An empty text leaves end at the terminator, just like a complete number, hence the
        // separate test. Where long is wider than int, 3000000000 raises no ERANGE and is caught
        // by the range comparison.
        if (copy.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
            return false;
        data = int(value);
        return true;
    }
    case VereRivoz::Kind::Double: {
        double value = 0;
        if (!ParseReals(text, &value, 1))
            return false;
        data = value;
        return true;
    }
    case VereRivoz::Kind::String: {
        CString value;
        if (!Unescape(text, value))
            return false;
        data = value;
        return true;
    }
    case VereRivoz::Kind::Boolean:
        if (text != "0" && text != "1")
            return false;
        data = text == "1";
        return true;
    case VereRivoz::Kind::Vector: {
        double v[3];
        if (!ParseReals(text, v, 3))
            return false;
        data = Vector(v[0], v[1], v[2]);
        return true;
    }
    case VereRivoz::Kind::Transform: {
        double m[4][4];
        if (!ParseReals(text, &m[0][0], 16))
            return false;
        data = Transform(m);
        return true;
    }
    }
    return false;
}

bool ReadText(std::string_view bytes, std::vector<VereRivoz::Value>& values)
{
    std::size_t at = 0;
    bool header = true;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        // Steps past the line feed; for a last line without one this lands beyond the end and
        // stops the loop.
        at = end + 1;
        // Lets a file with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (header) {
            if (line != kTextHeader)
                return false;
            header = false;
            continue;
        }
        if (line.empty())
            continue;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || tab1 != 1 || line[0] < '0' || line[0] >= '0' + kKindCount)
            return false;
        VereRivoz::Value value;
        if (!Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), value.name) ||
            !ParseTextData(line[0] - '0', line.substr(tab2 + 1), value.data))
            return false;
        values.push_back(std::move(value));
    }
    // Input with no line at all never meets the header and is refused.
    return !header;
}

std::string TextOf(const VereRivoz::Data& data)
{
    switch (VereRivoz::Kind(data.index())) {
    case VereRivoz::Kind::Integer: return std::to_string(std::get<int>(data));
    case VereRivoz::Kind::Double: return FormatReal(std::get<double>(data));
    case VereRivoz::Kind::String: return Escape(std::get<CString>(data));
    case VereRivoz::Kind::Boolean: return std::get<bool>(data) ? "1" : "0";
    case VereRivoz::Kind::Vector: {
        const Vector& v = std::get<Vector>(data);
        return FormatReal(v.x) + ' ' + FormatReal(v.y) + ' ' + FormatReal(v.z);
    }
    case VereRivoz::Kind::Transform: {
        const Transform& t = std::get<Transform>(data);
        std::string out;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                out += (out.empty() ? "" : " ") + FormatReal(t.Get(row, col));
        return out;
    }
    }
    return {};
}

bool IsBinary(std::string_view bytes)
{
    // The length is given because the signature has no terminating zero.
    return bytes.size() >= sizeof kBinaryMagic && bytes.substr(0, sizeof kBinaryMagic) == std::string_view(kBinaryMagic, 4);
}

} // namespace

// Linear search by name; the pointer leads into m_values and is good only until a value is added
// or the store is cleared.
VereRivoz::Value* VereRivoz::Find(const CString& name)
{
    for (Value& value : m_values)
        if (value.name == name)
            return &value;
    return nullptr;
}

const VereRivoz::Value* VereRivoz::Find(const CString& name) const
{
    return const_cast<VereRivoz*>(this)->Find(name);
}

void VereRivoz::Put(const CString& name, Data data)
{
    // An existing entry keeps its place in the order; only its data, and with it its kind,
    // changes.
    if (Value* held = Find(name))
        held->data = std::move(data);
    else
        m_values.push_back(Value{name, std::move(data)});
}

bool VereRivoz::ReadFromBytes(std::string_view bytes, CString* error)
{
    // Parsed apart from the store, so a failure halfway leaves the held values untouched.
    std::vector<Value> values;
    const bool read = IsBinary(bytes) ? ReadBinary(bytes, values) : ReadText(bytes, values);
    if (!read) {
        Fail(error, "not a datashare file");
        return false;
    }
    // A name holds one value: a repeated name keeps the last.
    m_values.clear();
    // For a=1, b=2, a=3 the store ends up with a=3, b=2: the first occurrence fixes the place, the
    // last the value.
    for (Value& value : values)
        Put(value.name, std::move(value.data));
    return true;
}

bool VereRivoz::ReadFromFile(const char* path, CString* error)
{
    std::string bytes;
    if (!platform::ReadFileBytes(path, bytes, kMaxFileBytes, error))
        return false;
    return ReadFromBytes(bytes, error);
}

bool VereRivoz::IsFileAscii(const char* path)
{
    std::string bytes;
    return platform::ReadFileBytes(path, bytes, kMaxFileBytes) && IsAsciiForm(bytes);
}

bool VereRivoz::IsAsciiForm(std::string_view bytes)
{
    // substr stops at the end of shorter input, which then simply differs. Only the opening
    // characters are compared, so true does not promise that ReadText accepts the rest.
    return !IsBinary(bytes) && bytes.substr(0, kTextHeader.size()) == kTextHeader;
}

std::string VereRivoz::ToBinary() const
{
    Writer out;
    out.Raw(kBinaryMagic, sizeof kBinaryMagic);
    out.Byte(kBinaryVersion);
    out.U32(std::uint32_t(m_values.size()));
    for (const Value& value : m_values) {
        out.Byte(std::uint8_t(value.GetKind()));
        out.Text(value.name);
        std::visit(
            [&out](const auto& data) {
                using T = std::decay_t<decltype(data)>;
                if constexpr (std::is_same_v<T, int>)
                    out.U32(std::uint32_t(data));
                else if constexpr (std::is_same_v<T, double>)
                    out.Real(data);
                else if constexpr (std::is_same_v<T, CString>)
                    out.Text(data);
                else if constexpr (std::is_same_v<T, bool>)
                    out.Byte(data ? 1 : 0);
                else if constexpr (std::is_same_v<T, Vector>) {
                    out.Real(data.x);
                    out.Real(data.y);
                    out.Real(data.z);
                } else {
                    for (int row = 0; row < 4; ++row)
                        for (int col = 0; col < 4; ++col)
                            out.Real(data.Get(row, col));
                }
            },
            value.data);
    }
    return out.Take();
}

std::string VereRivoz::ToText() const
{
    std::string out(kTextHeader);
    out += '\n';
    for (const Value& value : m_values)
        out += std::to_string(int(value.GetKind())) + '\t' + Escape(value.name) + '\t' + TextOf(value.data) + '\n';
    return out;
}

bool VereRivoz::WriteToFile(const char* path, CString* error) const
{
    return platform::WriteFileAtomically(path, ToBinary(), error);
}

bool VereRivoz::WriteToTextFile(const char* path, CString* error) const
{
    return platform::WriteFileAtomically(path, ToText(), error);
}
