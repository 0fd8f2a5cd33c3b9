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
    return key;
}
} // namespace

TextImportClouds::TextImportClouds() = default;
TextImportClouds::~TextImportClouds() = default;

Cloud& TextImportClouds::For(const CString& name)
{
    if (m_last && name == m_lastName)
        return *m_last;
    const auto [at, added] = m_byKey.try_emplace(KeyOf(name), m_clouds.size());
    if (added) {
        m_clouds.push_back(std::make_unique<Cloud>());
        m_clouds.back()->SetName(name);
    }
    m_lastName = name;
    m_last = m_clouds[at->second].get();
    return *m_last;
}

void TextImportClouds::MoveTo(CollectionBlobs& blobs)
{
    for (const std::unique_ptr<Cloud>& read : m_clouds) {
        auto* cloud = static_cast<Cloud*>(blobs.GetAt(blobs.FindOrCreateCloud(read->GetName())));
        read->TransferBlocksTo(*cloud);
    }
    m_clouds.clear();
    m_byKey.clear();
    m_last = nullptr;
}
