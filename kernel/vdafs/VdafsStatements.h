#pragma once
// The records of a VDA-FS file and the statements they hold. A record is a line of 80 columns:
// columns 1 to 72 hold the statement text, 73 to 80 a sequence number. A statement
// "NAME = KEYWORD / value, value, ..." starts on a record holding "=" and runs on over the records
// after it; its values are numbers or names, separated by commas. "$$" starts a comment that runs to
// the end of its record. "NAME = HEADER / n" is followed by n records of free text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vdafs
{

// A value of a statement: a finite number, or a name (which begins with a letter and has at most
// kLongestName characters). A name is a view of the text read, which outlives it.
struct Value
{
    double number = 0.0;
    std::string_view name;

    bool IsName() const { return !name.empty(); }
};

struct Statement

{
    std::string name;
    std::string keyword; // in capitals
    std::vector<Value> values;
    long record = 0; // the record it starts on, from 1
};

// Reads the statements of a text one by one. Every failure names the record and what is wrong there.
class StatementReader
{
public:
    explicit StatementReader(std::string_view text) : m_text(text) {}

    // The next statement: true with it, false at the end of the text (error left empty) or at a record
    // that holds no statement text (error says why).
    bool Next(Statement& statement, std::string& error);
    // The free text of the count records after a header statement. A comment record among them is not
    // one of them; a record that begins a statement of the format ends them early, with a note that says
    // so. False when the text ends first.
    bool TakeRecords(long count, std::vector<std::string>& records, std::string& note, std::string& error);

private:
    // The statement text of the next record (columns 1 to 72, without its comment), false at the end.
    bool NextRecord(std::string_view& data);
    bool AddValues(std::string_view data, Statement& statement, std::string& error) const;

    std::string_view m_text;
    std::size_t m_at = 0;
    long m_record = 0;
    bool m_pending = false; // the record last read starts the next statement
    std::string_view m_pendingData;
};

// Writes statements as records of 72 columns of text and an eight-digit sequence number.
class StatementWriter
{
public:
    // "NAME = KEYWORD" or "NAME = KEYWORD / values", the values (already as text) wrapped over records.
    void Write(const std::string& name, const std::string& keyword, const std::vector<std::string>& values = {});
    // A record of free text (a header's), cut to 72 columns, a control character (a line break) written
    // as a blank.
    void WriteRecord(const std::string& text);
    const std::string& Text() const { return m_text; }

    // A number as the file holds it: sixteen digits, with a decimal point and exponent; seventeen where
    // sixteen would round past the largest number. Only finite numbers are written.
    static std::string Number(double value);

private:
    std::string m_text;
    long m_sequence = 0;
};

inline constexpr std::size_t kStatementColumns = 72;
// Names have at most eight letters and digits and begin with a letter.
inline constexpr std::size_t kNameLength = 8;
// The longest name read: senders write longer names than the format's, none of this length.
inline constexpr std::size_t kLongestName = 64;

} // namespace vdafs
