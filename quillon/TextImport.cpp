/*
 * Reads lines of numbers and names from a file or the clipboard, as a format lists their columns,
 * and hands them on as entities. Check and ImportNow run Scan, which takes lines from a LineSource
 * and tries up to three readers on each, the quickest first; only the last words the reason for a
 * bad line. The values wait as read, numbers in chunks and names in one long string, until Deliver
 * scales the lengths, fills an entity and calls ProcessEntity. An empty m_strError at the end of
 * Scan means success.
 */
#include "quillon/TextImport.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/UiHost.h"
#include "quillon/DTextImportOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == ';';
}

// Splits a line at blanks, tabs, commas and semicolons; a field in double quotes may hold them.
bool SplitFields(std::string_view line, std::vector<std::string_view>& fields, CString& reason)
{
    fields.clear();
    size_t i = 0;
    while (i < line.size()) {
        // Separators in a row count as one, so "1,,2" has two fields; an empty field has to be
        // written as "".
        if (IsSeparator(line[i])) {
            ++i;
            continue;
        }
        // A quote opens a quoted field only at the field's start; in ab"c it is a plain character.
        // The next field may follow the closing quote directly.
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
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

// The whole field has to be one finite number: "12a", "inf" and "1e400" all fail, and so does an
// empty field.
bool ToNumber(std::string_view text, double& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus sign.
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

bool IsControlCharacter(char c)
{
    return static_cast<unsigned char>(c) < 0x20 && c != '\t';
}

bool HoldsControlCharacters(std::string_view line)
{
    // Eight characters at a time: a word with no byte below 0x20 holds none (bytes from 0x80 up never
    // count); a word with one is looked at character by character, for tabs are text.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighBits = 0x8080808080808080ull;
    const char* at = line.data();
    const char* const end = at + line.size();
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        // Copied because the text may start at an address that does not suit an eight-byte read.
        std::memcpy(&word, at, sizeof word);
        // A tab, 0x09, less 0x20 wraps to 0xE9 and shows the high bit; 'A', 0x41, gives 0x21 and
        // does not. A borrow from a low byte can mark its neighbour wrongly, but the look at each
        // character below decides.
        if (((word - kOnes * 0x20) & ~word & kHighBits) != 0)
            for (int i = 0; i < 8; ++i)
                if (IsControlCharacter(at[i]))
                    return true;
    }
    for (; at != end; ++at)
        if (IsControlCharacter(*at))
            return true;
    return false;
}

// A character a number of a line of numbers only may begin with.
bool IsNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

bool IsBlankOrComment(std::string_view line)
{
    size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    // A single slash starts no comment; the line is then read as values.
    return first == line.size() || line[first] == '#' ||
           (line[first] == '/' && first + 1 < line.size() && line[first + 1] == '/');
}

bool IsText(TextColumn column)
{
    return column == TextColumn::Collection || column == TextColumn::Group || column == TextColumn::Name;
}

// Sets the entity's field of a numeric column; lengths go in metres.
void SetNumber(TextImportEntity& entity, TextColumn column, double value, double metres)
{
    switch (column) {
    // 25 in millimetres is stored as 0.025.
    case TextColumn::X: entity.m_position.x = value * metres; break;
    case TextColumn::Y: entity.m_position.y = value * metres; break;
    case TextColumn::Z: entity.m_position.z = value * metres; break;
    // The direction is passed on as read: neither scaled by the unit nor brought to length 1.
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

// A column that is neither Collection nor Group goes to the name, so callers ask IsText first. The
// length fits an int, for a field is part of one line and lines are limited.
void SetText(TextImportEntity& entity, TextColumn column, std::string_view text)
{
    CString& field = column == TextColumn::Collection ? entity.m_strCollection
                     : column == TextColumn::Group    ? entity.m_strGroup
                                                      : entity.m_strName;
    // Written into the field's own room, which the next entity reuses.
    std::copy(text.begin(), text.end(), field.GetBufferSetLength(int(text.size())));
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
    // Any other unit number counts as inches, so a length of 2 becomes 0.0508.
    default: return 0.0254;
    }
}

// Throws for an index outside the list, so callers need no check of their own but must expect the
// exception.
const TextImportFormat& TextImport::GetCurrentFormat() const
{
    const auto& formats = TextImportFormat::Predefined();
    if (m_nFormat < 0 || m_nFormat >= int(formats.size()))
        throw CInvalidArgException("text import format index out of range");
    return formats[size_t(m_nFormat)];
}

// The first match wins; index keeps its value when 0 is returned.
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
    // The text itself is fetched when reading starts, so it is the clipboard's content of that
    // moment.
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

// The lines of a file, read a block at a time, or of a text held whole.
class TextImport::LineSource
{
public:
    enum class Next { Line, End, TooLong, Failed };

    explicit LineSource(std::FILE* file) : m_file(file), m_buffer(kBlock, '\0') {}
    // A held text is at its end from the start, so Fill is never called without a file. m_end
    // takes its size from m_buffer, which therefore has to be declared before it.
    explicit LineSource(std::string text) : m_buffer(std::move(text)), m_end(m_buffer.size()), m_atEnd(true) {}
    ~LineSource()
    {
        if (m_file)
            std::fclose(m_file);
    }
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The bytes read and not yet handed on, valid until the next Read.
    std::string_view Unread() const { return {m_buffer.data() + m_begin, m_end - m_begin}; }
    // Hands on the first bytes of Unread.
    void Skip(size_t bytes) { m_begin += bytes; }

    // The next line without its '\n', valid until the next call; TooLong when more than `limit`
    // characters come before the line end.
    Next Read(std::string_view& line, size_t limit)
    {
        for (;;) {
            const char* first = m_buffer.data() + m_begin;
            const size_t held = m_end - m_begin;
            // One character more than the limit is searched, since the '\n' of a line of exactly
            // the longest length stands there: with limit 5, "abcde\n" has it at index 5.
            if (const void* end = std::memchr(first, '\n', std::min(held, limit + 1))) {
                const size_t length = size_t(static_cast<const char*>(end) - first);
                line = std::string_view(first, length);
                m_begin += length + 1;
                return Next::Line;
            }
            // With limit characters or fewer at hand, the line end may still come, so more is read
            // first.
            if (held > limit)
                return Next::TooLong;
            if (m_atEnd) {
                // A last line without '\n' is handed on like the others; a text that ends in '\n'
                // has no further empty line.
                if (held == 0)
                    return Next::End;
                line = std::string_view(first, held);
                m_begin = m_end;
                return Next::Line;
            }
            if (!Fill())
                return Next::Failed;
        }
    }

private:
    // A block holds many lines of the longest length read.
    static constexpr size_t kBlock = size_t(1) << 20;
    // Read calls Fill only with at most the limit unread, so there is always room behind it. In a
    // full buffer fread would be asked for 0 bytes, and its 0 would pass for the end of the file.
    static_assert(kBlock > size_t(kMaxLineLength) + 1);

    // The unread rest moved to the front, then as much of the file behind it as fits; false on a
    // read error.
    bool Fill()
    {
        const size_t held = m_end - m_begin;
        // The two ranges may overlap, which memcpy does not allow.
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, held);
        m_begin = 0;
        m_end = held;
        const size_t read = std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file);
        m_end += read;
        // Only a read of nothing is the end or an error; a short one just leads to another call.
        if (read == 0) {
            if (std::ferror(m_file))
                return false;
            m_atEnd = true;
        }
        return true;
    }

    std::FILE* m_file = nullptr;
    std::string m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
};

namespace
{
// Numbers to a chunk of the kept entities, about half a megabyte.
constexpr size_t kChunkNumbers = size_t(1) << 16;
} // namespace

void TextImport::Entities::Start(size_t numbers)
{
    Clear();
    perEntity = numbers;
    // Whole entities only, so none is split between two chunks: three numbers each give 21845 to a
    // chunk. An entity of more than 65536 numbers still gets a chunk to itself.
    perChunk = numbers ? std::max<size_t>(1, kChunkNumbers / numbers) : 0;
}

double* TextImport::Entities::NewChunk()
{
    // Formats with text columns only store no numbers and need no chunk.
    if (perEntity == 0)
        return nullptr;
    // The numbers are left unset; a reader writes all of an entity's numbers before it calls Keep.
    chunks.emplace_back(new double[perChunk * perEntity]);
    room = chunks.back().get();
    roomLeft = perChunk;
    return room;
}

// Makes the store empty but holds on to its first chunk, so that reading a long file in portions
// does not allocate again for each.
void TextImport::Entities::Rewind()
{
    if (chunks.empty())
        return Clear();
    chunks.resize(1);
    kept = 0;
    room = chunks.front().get();
    roomLeft = perChunk;
    texts.clear();
    textEnds.clear();
}

void TextImport::Entities::Clear()
{
    chunks.clear();
    kept = 0;
    room = nullptr;
    roomLeft = 0;
    texts.clear();
    textEnds.clear();
}

// Takes back the names that a failed line has added, given the sizes from before it. Numbers need
// no such step: without Keep their place is written over by the next attempt.
void TextImport::DropTexts(size_t texts, size_t textEnds)
{
    m_entities.texts.resize(texts);
    m_entities.textEnds.resize(textEnds);
}

bool TextImport::OpenSource()
{
    if (m_bClipboard) {
        m_source = std::make_unique<LineSource>(platform::UiHost::Get().GetClipboardText().str());
        return true;
    }
    // Opened in binary, so that the bytes arrive unchanged on every platform; GetNewLine removes
    // the '\r' itself.
    std::FILE* file = std::fopen(m_strSourcePath.GetString(), "rb");
    if (!file)
        return false;
    m_source = std::make_unique<LineSource>(file);
    return true;
}

// False means the end as well as a failure; only a failure fills m_strError, and Scan tells them
// apart by that.
bool TextImport::GetNewLine(std::string_view& line)
{
    if (!m_source)
        return false;
    switch (m_source->Read(line, size_t(kMaxLineLength))) {
    case LineSource::Next::Line: break;
    case LineSource::Next::End: return false;
    case LineSource::Next::TooLong:
        // Scan counts a line after it has arrived, so the number of this one is one higher.
        m_strError.Format(BKWLang.Get("Line %d is longer than %d characters.").GetString(), m_nLines + 1,
                          kMaxLineLength);
        return false;
    case LineSource::Next::Failed:
        m_strError.Format(BKWLang.Get("The file %s cannot be read.").GetString(), m_strSourcePath.GetString());
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

// The careful reader, used on lines that ReadLine turned down. The reason has to come in empty,
// since an empty one after the loop is what marks the line as good.
bool TextImport::ReadFields(const TextImportFormat& format, const std::vector<std::string_view>& fields,
                            CString& reason)
{
    if (fields.size() != format.m_columns.size()) {
        reason.Format(BKWLang.Get("%d values expected, %d found").GetString(), int(format.m_columns.size()),
                      int(fields.size()));
        return false;
    }
    const size_t texts = m_entities.texts.size(), textEnds = m_entities.textEnds.size();
    double* numbers = m_entities.Room();
    Vector direction;
    for (size_t i = 0; i < fields.size(); ++i) {
        const TextColumn column = format.m_columns[i];
        const std::string_view field = fields[i];
        if (IsText(column)) {
            m_entities.texts += field;
            // Only the ends are kept: "ab" and "cde" are stored as "abcde" with the ends 2 and 5.
            m_entities.textEnds.push_back(m_entities.texts.size());
            continue;
        }
        double value = 0;
        if (!ToNumber(field, value)) {
            reason.Format(BKWLang.Get("\"%s\" is not a number").GetString(), std::string(field).c_str());
            break;
        }
        *numbers++ = value;
        if (column == TextColumn::I)
            direction.x = value;
        else if (column == TextColumn::J)
            direction.y = value;
        else if (column == TextColumn::K)
            direction.z = value;
    }
    // Needed for formats whose I, J and K give a direction, where 0 0 0 points nowhere.
    if (reason.IsEmpty() && format.m_bDirection && direction.Length() == 0)
        reason = BKWLang.Get("the direction has no length");
    if (reason.IsEmpty()) {
        m_entities.Keep();
        return true;
    }
    DropTexts(texts, textEnds);
    return false;
}

// Splits and converts in one pass, without a list of fields or a reason. It has to accept what
// SplitFields and ReadFields accept together; a line refused here is merely read again by them.
bool TextImport::ReadLine(const TextImportFormat& format, std::string_view line)
{
    const size_t texts = m_entities.texts.size(), textEnds = m_entities.textEnds.size();
    double* numbers = m_entities.Room();
    const size_t columns = format.m_columns.size();
    const char* const end = line.data() + line.size();
    const char* at = line.data();
    size_t column = 0;
    Vector direction;
    bool read = true;
    for (;;) {
        while (at != end && IsSeparator(*at))
            ++at;
        if (at == end)
            break;
        // Something is left on the line though every column has its value.
        if (column == columns) {
            read = false;
            break;
        }
        const TextColumn kind = format.m_columns[column++];
        double value = 0;
        // A number may stand in quotes too; it is then cut out first and goes through ToNumber.
        if (*at == '"' || IsText(kind)) {
            const char* first = at;
            const char* last = nullptr;
            if (*at == '"') {
                ++first;
                last = static_cast<const char*>(std::memchr(first, '"', size_t(end - first)));
                if (!last) {
                    read = false;
                    break;
                }
                at = last + 1;
            } else {
                last = first;
                while (last != end && !IsSeparator(*last))
                    ++last;
                at = last;
            }
            const std::string_view field(first, size_t(last - first));
            if (IsText(kind)) {
                m_entities.texts += field;
                m_entities.textEnds.push_back(m_entities.texts.size());
                continue;
            }
            if (!ToNumber(field, value)) {
                read = false;
                break;
            }
        } else {
            // The number is read where it stands; it must fill its field.
            const char* first = *at == '+' ? at + 1 : at;
            const auto [stop, error] = std::from_chars(first, end, value);
            // Without the look at the next character, "12a" would be read as 12 followed by a
            // field "a".
            if (error != std::errc() || (stop != end && !IsSeparator(*stop)) || !std::isfinite(value)) {
                read = false;
                break;
            }
            at = stop;
        }
        *numbers++ = value;
        if (kind == TextColumn::I)
            direction.x = value;
        else if (kind == TextColumn::J)
            direction.y = value;
        else if (kind == TextColumn::K)
            direction.z = value;
    }
    // Too few fields show only here, as the loop ends quietly at the end of the line.
    if (read && column == columns && !(format.m_bDirection && direction.Length() == 0)) {
        m_entities.Keep();
        return true;
    }
    DropTexts(texts, textEnds);
    return false;
}

// Reads one line straight from the block and returns the bytes it used with the line end, 7 for "1
// 2 3\r\n", or 0 when the line is for the other readers. A 0 is no error and changes nothing that
// is kept. The format must have number columns only.
size_t TextImport::ReadNumberLine(const TextImportFormat& format, std::string_view unread)
{
    const char* const start = unread.data();
    const char* const end = start + unread.size();
    const char* at = start;
    double* numbers = m_entities.Room();
    Vector direction;
    for (const TextColumn kind : format.m_columns) {
        while (at != end && IsSeparator(*at))
            ++at;
        // Comments, quoted fields, empty lines and lines with too few values leave here.
        if (at == end || !IsNumberStart(*at))
            return 0;
        double value = 0;
        const char* first = *at == '+' ? at + 1 : at;
        const auto [stop, error] = std::from_chars(first, end, value);
        // A number that reaches the end of what was read may go on in the next block.
        if (error != std::errc() || stop == end || !(IsSeparator(*stop) || *stop == '\r' || *stop == '\n') ||
            !std::isfinite(value))
            return 0;
        at = stop;
        *numbers++ = value;
        if (kind == TextColumn::I)
            direction.x = value;
        else if (kind == TextColumn::J)
            direction.y = value;
        else if (kind == TextColumn::K)
            direction.z = value;
    }
    while (at != end && IsSeparator(*at))
        ++at;
    if (at != end && *at == '\r')
        ++at;
    // The same longest length as in GetNewLine, with a '\r' counted in both, so that a line is not
    // judged differently by the way it is read.
    if (at == end || *at != '\n' || size_t(at - start) > size_t(kMaxLineLength) ||
        (format.m_bDirection && direction.Length() == 0))
        return 0;
    m_entities.Keep();
    return size_t(at - start) + 1;
}

// With delivering, entities are passed on whenever the store is full, so memory stays bounded but
// entities from before a bad line are already out. Without it, all of them stay in the store for a
// later Deliver.
bool TextImport::Scan(bool delivering)
{
    m_nEntities = m_nLines = m_nSkipped = 0;
    m_strError.Empty();
    const TextImportFormat& format = GetCurrentFormat();
    // Text columns take no place among the numbers.
    m_entities.Start(size_t(std::count_if(format.m_columns.begin(), format.m_columns.end(),
                                          [](TextColumn column) { return !IsText(column); })));
    if (!OpenSource()) {
        m_strError.Format(BKWLang.Get("The file %s cannot be opened.").GetString(), m_strSourcePath.GetString());
        return false;
    }
    // Lines of numbers only are read straight from the block when they hold nothing else.
    const bool numbersOnly = !format.m_columns.empty() && m_entities.perEntity == format.m_columns.size();
    std::vector<std::string_view> fields;
    std::string_view text;
    for (;;) {
        // Asked before a line is read, so that its numbers find room in the chunk that Rewind has
        // just emptied.
        if (delivering && m_entities.Full()) {
            Deliver();
            m_entities.Rewind();
        }
        // The first line always takes the slower way, which fills the block and removes a byte
        // order mark.
        if (numbersOnly && m_nLines != 0) {
            if (const size_t used = ReadNumberLine(format, m_source->Unread())) {
                m_source->Skip(used);
                ++m_nLines;
                ++m_nEntities;
                continue;
            }
        }
        if (!GetNewLine(text))
            break;
        ++m_nLines;
        // The UTF-8 byte order mark; left in, it would become part of the first field or hide a
        // comment sign.
        if (m_nLines == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        // Looked for before comments are skipped, so a comment with such characters ends the
        // reading as well.
        const bool control = HoldsControlCharacters(text);
        if (!control && IsBlankOrComment(text)) {
            ++m_nSkipped;
            continue;
        }
        if (!control && ReadLine(format, text)) {
            ++m_nEntities;
            continue;
        }
        // ReadLine gives no reason, so the line is read a second time to find it; should this
        // reading succeed, the line counts as good.
        CString reason;
        if (control)
            reason = BKWLang.Get("the line holds characters that are not text");
        else if (SplitFields(text, fields, reason) && ReadFields(format, fields, reason)) {
            ++m_nEntities;
            continue;
        }
        m_strError.Format(BKWLang.Get("Line %d: %s.").GetString(), m_nLines, reason.GetString());
        break;
    }
    // Closes the file; what is still to be delivered is in the store.
    m_source.reset();
    if (delivering)
        Deliver(); // the entities before a bad line too
    return m_strError.IsEmpty();
}

bool TextImport::Check()
{
    // Called for its exception: a bad format index is reported before any earlier result is
    // touched.
    GetCurrentFormat();
    // Units play no part here, for the store holds the values as read; they can be changed between
    // Check and ImportNow without a new reading.
    m_bChecked = Scan(false);
    m_nCheckedFormat = m_nFormat;
    if (!m_bChecked) {
        m_nEntities = 0; // none was imported
        m_entities.Clear();
    }
    return m_bChecked;
}

// Walks the store in the order in which the readers filled it, column by column, so the format
// must still be the one used for reading.
void TextImport::Deliver()
{
    const TextImportFormat& format = GetCurrentFormat();
    const double metres = MetresPerUnit(m_nUnits);
    TextImportEntity entity;
    entity.m_bTolerance = format.HasColumn(TextColumn::Tol);
    entity.m_bSigned = format.HasColumn(TextColumn::Signed);
    // Every entity sets the same columns, so the fields of the one before are all overwritten.
    const double* number = nullptr;
    size_t chunk = 0, leftInChunk = 0;
    size_t text = 0, textStart = 0;
    for (size_t i = 0; i < m_entities.kept; ++i) {
        // Zero at the start, so the first entity fetches the first chunk. The count wraps below
        // zero for a moment and is set anew at once.
        if (m_entities.perEntity != 0 && leftInChunk-- == 0) {
            number = m_entities.chunks[chunk++].get();
            leftInChunk = m_entities.perChunk - 1;
        }
        for (const TextColumn column : format.m_columns) {
            if (IsText(column)) {
                // With the ends 2 and 5, the first name is characters 0 to 1 and the second 2 to
                // 4.
                const size_t textEnd = m_entities.textEnds[text++];
                SetText(entity, column, std::string_view(m_entities.texts).substr(textStart, textEnd - textStart));
                textStart = textEnd;
            } else {
                SetNumber(entity, column, *number++, metres);
            }
        }
        ProcessEntity(entity);
    }
}

// Returns 1 when everything was read. When delivering while reading, a bad line gives 0 after the
// entities before it were handed on; otherwise the whole source is checked first and a bad line
// means that none is.
int TextImport::ImportNow()
{
    if (m_bDeliverWhileReading && (!m_bChecked || m_nCheckedFormat != m_nFormat)) {
        const bool read = Scan(true);
        m_entities.Clear();
        // Emptying a container keeps its memory; this asks for it back, which matters after a
        // large import.
        m_entities.chunks.shrink_to_fit();
        m_entities.texts.shrink_to_fit();
        m_entities.textEnds.shrink_to_fit();
        return read ? 1 : 0;
    }
    if ((!m_bChecked || m_nCheckedFormat != m_nFormat) && !Check())
        return 0;
    // A checked result serves one import, as the store is emptied below; the next call reads the
    // source again.
    m_bChecked = false;
    Deliver();
    m_entities.Clear();
    m_entities.chunks.shrink_to_fit();
    m_entities.texts.shrink_to_fit();
    m_entities.textEnds.shrink_to_fit();
    return 1;
}

// Does nothing with the entity here. Deliver reuses the same object for the next one, so whatever
// is to last has to be copied, and it does not look at the result.
int TextImport::ProcessEntity(const TextImportEntity&)
{
    return 1;
}
