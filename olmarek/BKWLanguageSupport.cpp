/*
 * Looks texts up in a table read from a language file and falls back to the text itself.
 * LoadLanguage parses the whole file into local tables and replaces the members only once every
 * line has been accepted. Get notes texts the loaded table lacks, and SaveMissingStrings appends
 * those to a file in the same escaped format that LoadLanguage reads. Loading or unloading
 * restarts that list; the lock guards the list only, not the translation tables.
 */
#include "olmarek/BKWLanguageSupport.h"

#include <cstdlib>
#include <fstream>

BKWLanguageSupport BKWLang;

namespace
{
// A compile-time constant, so the constructor of the global BKWLang finds it set although it is
// defined further up.
constexpr const char* kDefaultFontName = "MS Shell Dlg";
constexpr int kDefaultFontSize = 8;
// A language file is a table of texts; anything larger is not one.
constexpr std::streamoff kMaxFileBytes = 16 << 20;

// Refuses a backslash at the end of the text or before an unknown character; out then holds only
// the part read so far.
bool Unescape(const std::string& in, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // Steps onto the character after the backslash, so the loop does not read it again as
        // ordinary text.
        if (++i == in.size())
            return false;
        switch (in[i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The inverse of Unescape. Without it a tab or line feed inside a text would split the entry when
// the file is read.
std::string Escape(const std::string& in)
{
    std::string out;
    for (char c : in) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// Another language, or none, starts the list of missing texts again.
void ForgetMissing(std::mutex& lock, std::vector<std::string>& missing, std::unordered_set<std::string>& listed)
{
    std::lock_guard hold(lock);
    missing.clear();
    listed.clear();
}

void Fail(CString* error, const CString& message)
{
    if (error)
        *error = message;
}
} // namespace

BKWLanguageSupport::BKWLanguageSupport() : m_fontName(kDefaultFontName), m_fontSize(kDefaultFontSize) {}

CString BKWLanguageSupport::Get(const char* text) const
{
    if (!text)
        return {};
    // Null has to be turned away before this, because the lookup builds a std::string from the
    // pointer.
    auto it = m_texts.find(text);
    if (it != m_texts.end())
        return CString(it->second);
    if (m_bLoaded) {
        std::lock_guard lock(m_missingLock);
        // The set decides whether the text is new, while the vector keeps the order of first
        // requests.
        if (m_missingSet.insert(text).second)
            m_missing.emplace_back(text);
    }
    return CString(text);
}

bool BKWLanguageSupport::HasMissingStrings() const
{
    std::lock_guard lock(m_missingLock);
    return !m_missing.empty();
}

bool BKWLanguageSupport::SaveMissingStrings(const char* path) const
{
    std::unordered_set<std::string> listed;
    bool hasLines = false;
    // The existing entries are read before the file is opened for appending. A file that does not
    // exist yet simply lists nothing.
    if (std::ifstream existing{path, std::ios::binary}) {
        std::string line, key;
        while (std::getline(existing, line)) {
            hasLines = true;
            const std::size_t tab = line.find('\t');
            // Keys are compared unescaped, as m_missing holds them; comments without a tab and
            // malformed lines are passed over.
            if (tab != std::string::npos && Unescape(line.substr(0, tab), key))
                listed.insert(key);
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file)
        return false;
    // Only a new or empty file gets the heading, so repeated saves do not add it again.
    if (!hasLines)
        file << "# Texts the language file lacked: each translates as itself until it is translated.\n";
    std::lock_guard lock(m_missingLock);
    for (const std::string& text : m_missing)
        if (!listed.count(text))
            file << Escape(text) << '\t' << Escape(text) << '\n';
    return bool(file.flush());
}

bool BKWLanguageSupport::HasTranslation(const char* text) const
{
    return text && m_texts.count(text);
}

bool BKWLanguageSupport::GetEnglishFromTranslation(const char* shown, CString& english) const
{
    const auto it = shown ? m_sources.find(shown) : m_sources.end();
    if (it == m_sources.end())
        return false;
    english = CString(it->second);
    return true;
}

bool BKWLanguageSupport::LoadLanguage(const char* path, CString* error)
{
    // Opened at its end so that tellg gives the size before anything is read.
    std::ifstream file(path ? path : "", std::ios::binary | std::ios::ate);
    if (!file) {
        Fail(error, CString("Unable to open the language file ") + path);
        return false;
    }
    if (file.tellg() > kMaxFileBytes) {
        Fail(error, CString("The language file is too large: ") + path);
        return false;
    }
    file.seekg(0);

    std::unordered_map<std::string, std::string> texts;
    std::vector<std::string> order; // the English texts in the order the file first names them
    CString fontName = kDefaultFontName;
    int fontSize = kDefaultFontSize;
    std::string line;
    // Counts blank and comment lines too, so the number in the error message is the line's place
    // in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        // Binary mode keeps the carriage return of a CR LF line ending, which would otherwise
        // become part of the translation.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t tab = line.find('\t');
        std::string key, value;
        bool ok =
            tab != std::string::npos && Unescape(line.substr(0, tab), key) && Unescape(line.substr(tab + 1), value);
        if (ok && key == "@font") {
            // For "@font", a tab, "Arial", a tab and "9", value holds the last two fields; the tab
            // is at 5 and the size is 9.
            std::size_t sizeTab = value.find('\t');
            char* end = nullptr;
            long size = sizeTab == std::string::npos ? 0 : std::strtol(value.c_str() + sizeTab + 1, &end, 10);
            // Refuses an empty face name, a size outside 1 to 72 and anything after the digits,
            // such as "9pt". Without a second tab the size stays 0 and the line fails.
            ok = sizeTab > 0 && size > 0 && size <= 72 && end && *end == '\0';
            if (ok) {
                fontName = value.substr(0, sizeTab);
                fontSize = int(size);
            }
        } else if (ok) {
            // For a repeated English text the last translation wins, but the text keeps its first
            // place in the order.
            if (texts.emplace(key, value).second)
                order.push_back(key);
            else
                texts[key] = value;
        }
        if (!ok) {
            CString message;
            message.Format("Line %d of the language file %s is not an entry.", number, path);
            Fail(error, message);
            return false;
        }
    }
    // Where two English texts have one translation, the first the file names is its source.
    std::unordered_map<std::string, std::string> sources;
    // Done after the last line, so that replaced translations leave no entry. emplace keeps the
    // first source: if "Open" and then "Unlock" share a translation, it leads back to "Open".
    for (const std::string& english : order)
        sources.emplace(texts[english], english);
    m_texts = std::move(texts);
    m_sources = std::move(sources);
    m_bLoaded = true;
    // The noted texts were missing from the former language and may be present in this one.
    ForgetMissing(m_missingLock, m_missing, m_missingSet);
    m_fontName = fontName;
    m_fontSize = fontSize;
    return true;
}

void BKWLanguageSupport::Unload()
{
    m_texts.clear();
    m_sources.clear();
    m_bLoaded = false;
    ForgetMissing(m_missingLock, m_missing, m_missingSet);
    m_fontName = kDefaultFontName;
    m_fontSize = kDefaultFontSize;
}
