/*
 * Builds text lines that describe picked points, then files the finished list twice: in the new
 * frame's own history and in the job log.
 */
#include "document/constructions/FrameConstructionLog.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"

void AddPointLines(const CTDoc& doc, CStringArray& lines, const char* label, const TargetRef& ref)
{
    lines.Add(BKWLang.Get(label));
    CString line;
    // The reference must name an existing point, since the result of GetTarget is used without a
    // test.
    line.Format("   %s (%s)", doc.GetTargetName(ref), doc.GetDatabase().GetTarget(ref)->FormatCoordinates(doc));
    lines.Add(line);
}

void RecordFrameConstruction(CTDoc& doc, const BlobRef& added, const CString& title, const CStringArray& lines)
{
    if (!doc.GetDatabase().IsValidBlobRef(added))
        return; // no frame was made
    Blob* frame = doc.GetDatabase().GetBlob(added);
    frame->GetHistory().AddEntry(title, lines, LogEntry::eHistory);
    CString entry;
    // For a frame F and a title T the job log line reads: Frame "F" T, with the first word
    // translated.
    entry.Format("%s \"%s\" %s", BKWLang.Get("Frame"), frame->GetFullName(), title);
    doc.AddLogEntryWithLines(entry, lines, LogEntry::eStep);
}
