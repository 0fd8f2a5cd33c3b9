#pragma once
// The clouds of a text import whose lines name their cloud: the collection's cloud of each name, found
// or made the first time a line names it, so the clouds are made in the order the names first appear.
#include "platform/core/CString.h"

#include <string>
#include <unordered_map>

class Cloud;
class CollectionBlobs;

class TextImportClouds
{
public:
    explicit TextImportClouds(CollectionBlobs& blobs);
    TextImportClouds(const TextImportClouds&) = delete;
    TextImportClouds& operator=(const TextImportClouds&) = delete;

    // The collection's cloud of that name (names equal as the collection compares them share one);
    // null when none can be made.
    Cloud* For(const CString& name);

private:
    CollectionBlobs& m_blobs;
    std::unordered_map<std::string, Cloud*> m_byKey;
    CString m_lastName;
    Cloud* m_last = nullptr;
};
