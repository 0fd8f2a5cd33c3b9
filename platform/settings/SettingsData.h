#pragma once
// The settings held in memory, and their text form: "[section]" lines, each followed by its
// values as "name"="text", "name"=dword:0000002a or "name"=hex:01,ff. Texts and names are quoted
// with the escapes \\ \" \n \r \t and \xHH. Section and value names ignore letter case, as the
// registry's do; both keep the order in which they were first written.
#include "platform/core/WinTypes.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct SettingValue {
    enum class Kind { Text, Integer, Binary };
    Kind kind = Kind::Text;
    std::string text;
    DWORD integer = 0;
    std::vector<BYTE> bytes;
    bool operator==(const SettingValue&) const = default;
};

class SettingsData {
public:
    const SettingValue* Find(std::string_view section, std::string_view name) const;
    // Setting a value to what it holds changes nothing.
    void Set(std::string_view section, std::string_view name, SettingValue value);
    // False when there was nothing to remove.
    bool Remove(std::string_view section, std::string_view name);
    // Removes the section and its sub-sections ("section\..."); false when there were none.
    bool RemoveSection(std::string_view section);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> ValueNames(std::string_view section) const;

    std::string ToText() const;
    // Reads the text form; lines that cannot be read are skipped and described in problems
    // (one line each, with its line number). True when there were none.
    bool FromText(std::string_view text, std::string& problems);
    // Counts the changes made so far: equal counts of one object mean equal values.
    std::size_t Revision() const { return m_revision; }

private:
    // Names in lower case, to their position in the list.
    using NameIndex = std::unordered_map<std::string, std::size_t>;
    struct Entry {
        std::string name;
        SettingValue value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        NameIndex index;
        Entry* Find(std::string_view entryName);
        void Reindex();
    };
    Section& AddSection(std::string_view name);
    void SetIn(Section& section, std::string_view name, SettingValue value);
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    void Reindex();

    std::vector<Section> m_sections;
    NameIndex m_sectionIndex;
    std::size_t m_revision = 0;
};

} // namespace platform
