#pragma once
// The clouds of a text import whose lines name their cloud: read into clouds of the import's own, one
// per name in the order the names first appear, and moved into the collection's clouds of those names
// only when every line fitted.
#include "platform/core/CString.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Cloud;
class CollectionBlobs;

class TextImportClouds
{
public:
    TextImportClouds();
    ~TextImportClouds();
    TextImportClouds(const TextImportClouds&) = delete;
    TextImportClouds& operator=(const TextImportClouds&) = delete;

    // The cloud read for that name; names equal as the collection compares them share one.
    Cloud& For(const CString& name);
    // Each cloud's points appended to the collection's cloud of its name, found or made in order.
    void MoveTo(CollectionBlobs& blobs);

private:
    std::vector<std::unique_ptr<Cloud>> m_clouds;
    std::unordered_map<std::string, size_t> m_byKey;
    CString m_lastName;
    Cloud* m_last = nullptr;
};
