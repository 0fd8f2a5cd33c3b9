#pragma once
// A window that takes drops: the host asks it while the operator drags data over it and hands it
// the data on the drop. What a drag carries is a set of blocks under format names; text offered
// as plain text goes under "CF_TEXT".
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <utility>
#include <vector>

namespace platform {

class DataOffer {
public:
    void Add(const CString& format, std::vector<BYTE> data) { m_blocks.emplace_back(format, std::move(data)); }
    bool Offers(const CString& format) const { return Find(format) != nullptr; }
    // False when the format is not offered.
    bool Get(const CString& format, std::vector<BYTE>& data) const
    {
        const std::vector<BYTE>* block = Find(format);
        if (block)
            data = *block;
        return block != nullptr;
    }

private:
    const std::vector<BYTE>* Find(const CString& format) const
    {
        for (const auto& [name, block] : m_blocks)
            if (name == format)
                return &block;
        return nullptr;
    }
    std::vector<std::pair<CString, std::vector<BYTE>>> m_blocks;
};

class DropTarget {
public:
    virtual ~DropTarget() = default;
    // The effect the drop would have (DROPEFFECT_...); points are in the window's client units.
    virtual DWORD OnDragEnter(const DataOffer& offer, DWORD keyState, CPoint point) = 0;
    virtual DWORD OnDragOver(DWORD keyState, CPoint point) = 0;
    virtual void OnDragLeave() = 0;
    virtual BOOL OnDrop(const DataOffer& offer, DWORD effect, CPoint point) = 0;
};

} // namespace platform
