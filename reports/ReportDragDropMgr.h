#pragma once
// Drag and drop of job items and text into reports: the formats a window takes, by name and in
// order of preference ("CF_TEXT" is plain text), a drag (or a copy to the clipboard) of a
// reference as its stored record, and reading a reference or text lines back from a drop or the
// clipboard.
#include "document/database/CollectionRef.h"
#include "olmarek/BKWObHolder.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Arrays.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/DropTarget.h"

#include <vector>

class ReportDragDropMgr {
public:
    virtual ~ReportDragDropMgr() = default;

    // Adds a format by name; false for an empty name.
    bool AddFormat(const CString& name);
    bool IsRegistered(const CString& name) const;

    // A drag arrives: whether it offers one of the formats. Without data nothing can drop.
    bool OnDragEnter(const platform::DataOffer* offer);
    // None when the drag offers none of the formats, copy with Ctrl held, else move.
    DWORD OnDragOver(DWORD keyState) const;
    // The first format, in order of registration, that the data (the clipboard without data) offers;
    // empty when none.
    CString GetAvailableFormat(const platform::DataOffer* offer) const;

    // Writes the reference's record and either puts it on the clipboard or, when asked for the
    // drop's effect, runs a drag with copy, move and link allowed and gives the effect. False when
    // the format is not registered or the record cannot be written.
    bool PutReference(bool clipboard, const CString& format, BKWObHolder<CollectionRef>& holder, DWORD* effect);
    // Reads a reference from the data (the clipboard without data) under the format into the
    // holder; false, with the holder as it was, when it is not offered or its record is damaged.
    bool GetReference(BKWObHolder<CollectionRef>& holder, const platform::DataOffer* offer,
                      const CString& format) const;
    // The plain text of the data (the clipboard without data) as lines cut at CR LF, from its first
    // 1000 bytes; false when it offers no text.
    bool GetTextLines(CStringArray* lines, const platform::DataOffer* offer) const;

    static constexpr const char* kTextFormat = "CF_TEXT";

private:
    static platform::DataOffer Clipboard(const std::vector<CString>& formats);

    std::vector<CString> m_formats;
    bool m_bCanDrop = false;
};
