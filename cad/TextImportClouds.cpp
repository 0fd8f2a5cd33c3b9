/*
 * Finds the cloud for a name in two steps, first by the name of the previous call and then in a
 * map keyed by KeyOf, and asks the collection once per key.
 */
#include "cad/TextImportClouds.h"

#include "document/database/CollectionBlobs.h"
#include "olmarek/AsciiChars.h"
#include "surfacing/Cloud.h"

#include <string_view>

namespace
{
// The name as StringHelper::NameCompare sees it: blanks trimmed, ASCII letters in lower case.
std::string KeyOf(const CString& name)
{
    std::string_view text = name.view();
    while (!text.empty() && olmarek::IsBlankChar(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && olmarek::IsBlankChar(text.back()))
        text.remove_suffix(1);
    std::string key(text);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    // "  Scan A " and "scan a" both give "scan a".
    return key;
}
} // namespace

TextImportClouds::TextImportClouds(CollectionBlobs& blobs) : m_blobs(blobs) {}

Cloud* TextImportClouds::For(const CString& name)
{
    if (m_last && name == m_lastName)
        return m_last;
    const auto [at, added] = m_byKey.try_emplace(KeyOf(name), nullptr);
    // A null result stays in the map too, so a name that failed is not tried again.
    if (added)
        at->second = dynamic_cast<Cloud*>(m_blobs.GetAt(m_blobs.FindOrCreateCloud(name)));
    m_lastName = name;
    m_last = at->second;
    return m_last;
}
