#include "reports/ReportDragDropMgr.h"

#include <algorithm>

bool ReportDragDropMgr::RegisterFormat(const CString& name)
{
    if (name.IsEmpty() || !platform::DragDrop::RegisterFormat(name))
        return false;
    if (!IsRegistered(name))
        m_formats.push_back(name);
    return true;
}

bool ReportDragDropMgr::IsRegistered(const CString& name) const
{
    return std::find(m_formats.begin(), m_formats.end(), name) != m_formats.end();
}

bool ReportDragDropMgr::Offer(bool clipboard, const CString& format, std::vector<BYTE> data, DWORD& effect)
{
    platform::DragRequest request;
    request.format = format;
    request.data = std::move(data);
    request.allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    if (clipboard) {
        platform::DragDrop::SetClipboard(request);
        effect = DROPEFFECT_COPY;
    } else {
        effect = platform::DragDrop::Run(request);
    }
    return true;
}
