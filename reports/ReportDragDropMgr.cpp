/*
 * Moves references and text between reports and the platform's drag or clipboard data. OnDragEnter
 * decides whether a drop is possible, and OnDragOver only reads that decision, so it answers none
 * until a drag has entered. GetAvailableFormat names the format to use, GetReference and
 * GetTextLines read the content, and a null offer makes these three turn to the clipboard.
 * PutReference writes the same archive record that GetReference reads.
 */
#include "reports/ReportDragDropMgr.h"

#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

// Adding a name twice succeeds but keeps one entry at its first place, so the order of preference
// does not change. Plain text is listed without a call to RegisterFormat.
bool ReportDragDropMgr::AddFormat(const CString& name)
{
    if (name.IsEmpty())
        return false;
    if (name != kTextFormat && !platform::DragDrop::RegisterFormat(name))
        return false;
    if (!IsRegistered(name))
        m_formats.push_back(name);
    return true;
}

bool ReportDragDropMgr::IsRegistered(const CString& name) const
{
    return std::find(m_formats.begin(), m_formats.end(), name) != m_formats.end();
}

bool ReportDragDropMgr::OnDragEnter(const platform::DataOffer* offer)
{
    m_bCanDrop = offer && !GetAvailableFormat(offer).IsEmpty();
    return m_bCanDrop;
}

DWORD ReportDragDropMgr::OnDragOver(DWORD keyState) const
{
    if (!m_bCanDrop)
        return DROPEFFECT_NONE;
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

platform::DataOffer ReportDragDropMgr::Clipboard(const std::vector<CString>& formats)
{
    platform::DataOffer offer;
    for (const CString& format : formats) {
        if (format == kTextFormat) {
            CString text = platform::UiHost::Get().GetClipboardText();
            if (!text.IsEmpty())
                offer.Add(format, std::vector<BYTE>(text.GetString(), text.GetString() + text.GetLength()));
            continue;
        }
        std::vector<BYTE> data;
        if (platform::DragDrop::GetClipboard(format, data))
            offer.Add(format, std::move(data));
    }
    return offer;
}

CString ReportDragDropMgr::GetAvailableFormat(const platform::DataOffer* offer) const
{
    // The clipboard is read into a local that lives to the end of the method, since data refers to
    // it when there is no offer.
    const platform::DataOffer clipboard = offer ? platform::DataOffer() : Clipboard(m_formats);
    const platform::DataOffer& data = offer ? *offer : clipboard;
    for (const CString& format : m_formats)
        if (data.Offers(format))
            return format;
    return CString();
}

bool ReportDragDropMgr::PutReference(bool clipboard, const CString& format, BKWObHolder<CollectionRef>& holder,
                                     DWORD* effect)
{
    if (!platform::DragDrop::RegisterFormat(format))
        return false;
    CMemFile file;
    try {
        CArchive archive(&file, CArchive::store, 4096);
        holder.Serialize(archive);
        // Close flushes the archive's buffer into the file; the bytes that Detach takes below
        // could otherwise be incomplete.
        archive.Close();
    } catch (const CException&) {
        return false;
    }
    platform::DragRequest request;
    request.format = format;
    request.data = file.Detach();
    request.allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    if (clipboard)
        platform::DragDrop::SetClipboard(request);
    else if (effect)
        *effect = platform::DragDrop::Run(request);
    return true;
}

bool ReportDragDropMgr::GetReference(BKWObHolder<CollectionRef>& holder, const platform::DataOffer* offer,
                                     const CString& format) const
{
    if (format.IsEmpty() || format == kTextFormat)
        return false;
    std::vector<BYTE> data;
    const bool found = offer ? offer->Get(format, data) : platform::DragDrop::GetClipboard(format, data);
    if (!found)
        return false;
    // Read into a holder of its own, so that a damaged record leaves the caller's as it was.
    BKWObHolder<CollectionRef> read;
    try {
        CMemFile file(std::move(data));
        CArchive archive(&file, CArchive::load, 4096);
        read.Serialize(archive);
        archive.Close();
    } catch (const CException&) {
        return false;
    }
    // Reached only when the whole record was read; the caller gets a copy because read is
    // destroyed on return.
    holder.Set(read.GetCopy());
    return true;
}

bool ReportDragDropMgr::GetTextLines(CStringArray* lines, const platform::DataOffer* offer) const
{
    if (!lines)
        return false;
    std::vector<BYTE> text;
    if (offer) {
        if (!offer->Get(kTextFormat, text))
            return false;
    } else {
        CString clipboard = platform::UiHost::Get().GetClipboardText();
        if (clipboard.IsEmpty())
            return false;
        text.assign(clipboard.GetString(), clipboard.GetString() + clipboard.GetLength());
    }
    // A, CR LF, B gives the lines A and B; a short text ending in CR LF gives a last empty line. A
    // zero byte, or an ordinary byte at index 1000 or beyond, ends the text, and a CR without LF
    // stays in its line. The lines are appended to what the list already holds.
    CString line;
    for (size_t i = 0;;) {
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
            lines->Add(line);
            line.Empty();
            i += 2;
        } else if (i < text.size() && text[i] != 0 && i < 1000) {
            line += CString(char(text[i]));
            ++i;
        } else {
            lines->Add(line);
            break;
        }
    }
    return true;
}
