#include "SdkWire.h"

#include <cstring>
#include <map>

namespace sdkwire
{
namespace
{

constexpr uint16_t kNullTag = 0;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr const char* kHeaderClass = "QuickHeader";
constexpr const char* kCommandClass = "VXIPRemoteMPCommand";

class Writer
{
public:
    void Byte(uint8_t b) { bytes.push_back(b); }
    void Word(uint16_t w)
    {
        Byte(uint8_t(w));
        Byte(uint8_t(w >> 8));
    }
    void Dword(uint32_t d)
    {
        Word(uint16_t(d));
        Word(uint16_t(d >> 16));
    }
    void Count(uint32_t n)
    {
        if (n < 0xFFFF) {
            Word(uint16_t(n));
        } else {
            Word(0xFFFF);
            Dword(n);
        }
    }
    // Always the UTF-16 form: 0xFF, 0xFFFE, the length in UTF-16 units, the units.
    void String(const std::string& utf8)
    {
        std::u16string units = ToUtf16(utf8);
        Byte(0xFF);
        Word(0xFFFE);
        if (units.size() < 0xFF) {
            Byte(uint8_t(units.size()));
        } else {
            Byte(0xFF);
            if (units.size() < 0xFFFE) {
                Word(uint16_t(units.size()));
            } else {
                Word(0xFFFF);
                Dword(uint32_t(units.size()));
            }
        }
        for (char16_t unit : units)
            Word(uint16_t(unit));
    }
    // A new class the first time, a reference to it after; every class and object takes the next
    // index, from 1.
    void Class(const std::string& name)
    {
        auto known = classes.find(name);
        if (known != classes.end()) {
            Word(uint16_t(kClassTag | known->second));
        } else {
            Word(kNewClassTag);
            Word(0); // schema
            Word(uint16_t(name.size()));
            bytes.insert(bytes.end(), name.begin(), name.end());
            classes[name] = nextIndex++;
        }
        ++nextIndex; // the object that follows
    }

    std::vector<uint8_t> bytes;

private:
    static std::u16string ToUtf16(const std::string& text)
    {
        std::u16string out;
        for (size_t i = 0; i < text.size();) {
            uint32_t c = uint8_t(text[i]);
            int more = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            c = more == 0 ? c : more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
            for (int k = 1; k <= more && i + size_t(k) < text.size(); ++k)
                c = (c << 6) | (uint8_t(text[i + size_t(k)]) & 0x3F);
            i += size_t(more) + 1;
            if (c >= 0x10000) {
                c -= 0x10000;
                out.push_back(char16_t(0xD800 + (c >> 10)));
                out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
            } else {
                out.push_back(char16_t(c));
            }
        }
        return out;
    }

    std::map<std::string, uint16_t> classes;
    uint16_t nextIndex = 1;
};

class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte()
    {
        Need(1);
        return m_data[m_pos++];
    }
    uint16_t Word()
    {
        uint16_t low = Byte();
        return uint16_t(low | (Byte() << 8));
    }
    uint32_t Dword()
    {
        uint32_t low = Word();
        return low | (uint32_t(Word()) << 16);
    }
    int32_t Long() { return int32_t(Dword()); }
    uint32_t Count()
    {
        uint16_t w = Word();
        return w == 0xFFFF ? Dword() : w;
    }
    std::string String()
    {
        bool wide = false;
        uint32_t length;
        uint8_t b = Byte();
        if (b < 0xFF) {
            length = b;
        } else {
            uint16_t w = Word();
            if (w == 0xFFFE) {
                wide = true;
                b = Byte();
                w = b < 0xFF ? 0 : Word();
            }
            if (b < 0xFF)
                length = b;
            else
                length = w < 0xFFFF ? w : Dword();
        }
        Need(size_t(length) * (wide ? 2 : 1));
        std::string out;
        if (!wide) { // single-byte text (Windows-1252); kept as it is for ASCII
            out.assign(reinterpret_cast<const char*>(m_data + m_pos), length);
            m_pos += length;
            return out;
        }
        for (uint32_t i = 0; i < length; ++i) {
            uint32_t c = m_data[m_pos] | (m_data[m_pos + 1] << 8);
            m_pos += 2;
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < length) {
                uint32_t low = m_data[m_pos] | (m_data[m_pos + 1] << 8);
                m_pos += 2;
                ++i;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, c);
        }
        return out;
    }
    // The class of the next object: its name, or empty for a null object.
    std::string Class()
    {
        uint16_t tag = Word();
        if (tag == kNullTag)
            return std::string();
        std::string name;
        if (tag == kNewClassTag) {
            Word(); // schema
            uint16_t length = Word();
            Need(length);
            name.assign(reinterpret_cast<const char*>(m_data + m_pos), length);
            m_pos += length;
            m_classes[m_nextIndex++] = name;
        } else if (tag & kClassTag) {
            auto known = m_classes.find(uint16_t(tag & ~kClassTag));
            if (known == m_classes.end())
                throw DecodeError("bad class reference");
            name = known->second;
        } else {
            throw DecodeError("object references are not used in these batches");
        }
        ++m_nextIndex;
        return name;
    }
    bool AtEnd() const { return m_pos == m_size; }

private:
    void Need(size_t n) const
    {
        if (m_size - m_pos < n)
            throw DecodeError("the payload ends early");
    }
    static void AppendUtf8(std::string& out, uint32_t c)
    {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    std::map<uint16_t, std::string> m_classes;
    uint16_t m_nextIndex = 1;
};

void WriteCommand(Writer& out, const Command& command)
{
    out.Class(kCommandClass);
    out.Byte(0);
    out.String(command.stepName);
    out.Dword(uint32_t(command.result));
    out.Count(uint32_t(command.message.size()));
    for (const std::string& line : command.message)
        out.String(line);
    out.Count(uint32_t(command.arguments.size()));
    for (const Argument& argument : command.arguments) {
        out.Byte(0);
        out.String(argument.name);
        out.Dword(uint32_t(argument.typeCode));
        out.String(argument.value);
    }
}

Command ReadCommand(Reader& in)
{
    Command command;
    in.Byte(); // version
    command.stepName = in.String();
    command.result = in.Long();
    for (uint32_t n = in.Count(); n > 0; --n)
        command.message.push_back(in.String());
    for (uint32_t n = in.Count(); n > 0; --n) {
        Argument argument;
        in.Byte();
        argument.name = in.String();
        argument.typeCode = in.Long();
        argument.value = in.String();
        command.arguments.push_back(argument);
    }
    return command;
}

} // namespace

std::vector<uint8_t> EncodeFrame(const Batch& batch)
{
    Writer payload;
    if (batch.hasHeader) {
        payload.Class(kHeaderClass);
        payload.Byte(0); // header version: no token
        payload.Byte(0); // address version
        payload.String(batch.replyHost);
        payload.Dword(batch.replyPort);
    } else {
        payload.Word(kNullTag);
    }
    payload.Count(uint32_t(batch.commands.size()));
    for (const Command& command : batch.commands)
        WriteCommand(payload, command);
    Writer frame;
    frame.bytes = {'V', 'X', 'Q', 'S'};
    frame.Dword(uint32_t(payload.bytes.size()));
    frame.bytes.insert(frame.bytes.end(), payload.bytes.begin(), payload.bytes.end());
    return frame.bytes;
}

Batch DecodeFrame(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 8 || std::memcmp(frame.data(), "VXQS", 4) != 0)
        throw DecodeError("not a batch frame");
    const uint32_t length = frame[4] | (frame[5] << 8) | (frame[6] << 16) | (uint32_t(frame[7]) << 24);
    if (frame.size() - 8 != length)
        throw DecodeError("the frame's length does not match its payload");
    Reader in(frame.data() + 8, length);
    Batch batch;
    std::string headerClass = in.Class();
    if (headerClass == kHeaderClass) {
        batch.hasHeader = true;
        const uint8_t version = in.Byte();
        in.Byte();
        batch.replyHost = in.String();
        batch.replyPort = in.Dword();
        if (version >= 1)
            in.String(); // the link token
    } else if (!headerClass.empty()) {
        throw DecodeError("the batch does not start with a header");
    }
    for (uint32_t n = in.Count(); n > 0; --n) {
        if (in.Class() != kCommandClass)
            throw DecodeError("the batch holds a packet other than a command");
        batch.commands.push_back(ReadCommand(in));
    }
    if (!in.AtEnd())
        throw DecodeError("bytes follow the last packet");
    return batch;
}

} // namespace sdkwire
