#pragma once
// Drag and drop of job items into reports: the formats it knows by name, and a drag (or a copy to
// the clipboard) of an object as its stored record.
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DragDrop.h"

#include <vector>

class ReportDragDropMgr {
public:
    // Registers a clipboard format by name and adds it to the list ("CF_TEXT" is the text format);
    // false for an empty name.
    bool RegisterFormat(const CString& name);
    bool IsRegistered(const CString& name) const;

    // Writes the object's record and either puts it on the clipboard or runs a drag with copy, move
    // and link allowed, giving the drop's effect. False when the format is not registered or the
    // record cannot be written.
    template <class T>
    bool StartDrag(bool clipboard, const CString& format, T& object, DWORD& effect)
    {
        effect = DROPEFFECT_NONE;
        if (!IsRegistered(format))
            return false;
        CMemFile file;
        try {
            CArchive archive(&file, CArchive::store, 4096);
            object.Serialize(archive);
            archive.Close();
        } catch (const CException&) {
            return false;
        }
        return Offer(clipboard, format, file.Detach(), effect);
    }

private:
    bool Offer(bool clipboard, const CString& format, std::vector<BYTE> data, DWORD& effect);

    std::vector<CString> m_formats;
};
