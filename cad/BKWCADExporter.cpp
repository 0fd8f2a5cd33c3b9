#include "cad/BKWCADExporter.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwError.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/ui/CFileDialog.h"

#include <cerrno>
#include <optional>

namespace
{
struct FormatEntry
{
    int format;
    const char* logName;
    const char* kindName;
    const char* messageLog;
    const char* defaultExtension;
    const char* initialName;
    const char* filter;
    const char* title;
};

const FormatEntry kFormats[] = {
    {BKWCADExporter::kIges, "IGES", "IGES", "VX-Iges.msg", "igs", "*.igs", "IGES (*.igs)|*.igs|All Files (*.*)|*.*||",
     "Export IGES File"},
    {BKWCADExporter::kVdafs, "VDA", "VDA-FS", "VX-Vdafs.msg", "vda", "*.vda", "VDAfs (*.vda)|*.vda|All Files (*.*)|*.*||",
     "Export VDAfs File"},
    {BKWCADExporter::kStep, "STEP", "STEP", "VX-Step.msg", "Stp", "*.Stp", "STEP (*.Stp)|*.Stp|All Files (*.*)|*.*||",
     "Export STEP File"},
    {BKWCADExporter::kSat, "SAT", "SAT", "VX-Sat.msg", "Sat", "*.Sat", "SAT (*.Sat)|*.Sat|All Files (*.*)|*.*||",
     "Export SAT File"},
};

const FormatEntry* Find(int format)
{
    for (const FormatEntry& entry : kFormats)
        if (entry.format == format)
            return &entry;
    return nullptr;
}

// The header's unit code for the job's length unit (0 metres, 1 centimetres, 2 millimetres,
// 3 feet, 4 inches).
int HeaderUnitCode(int jobUnit)
{
    switch (jobUnit) {
    case 0: return 4;
    case 1: return 8;
    case 2: return 1;
    case 3: return 2;
    case 4: return 0;
    default: return 10;
    }
}

// An object's export answers 1 when the writer took its entity, 0 when it handed none over or was
// refused, else the kernel status of a failure, which ends the export.
bool IsFailure(int result)
{
    return result != 0 && result != 1;
}
} // namespace

void BKWCADExporter::SetObjects(const BKWObArray<BlobRef>& objects)
{
    m_objects.DeleteAll();
    m_objects.Append(objects);
}

int BKWCADExporter::SetPath(const CString& path)
{
    m_path = path;
    return 1;
}

int BKWCADExporter::AskFileName()
{
    const FormatEntry* entry = Find(m_format);
    if (!entry)
        return 0;
    CFileDialog dialog(FALSE, entry->defaultExtension, entry->initialName, OFN_ENABLESIZING, entry->filter);
    const CString title = BKWLang.Get(entry->title);
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return 0;
    m_path = dialog.GetPathName();
    return 1;
}

bool BKWCADExporter::CanWrite(int format) { return Find(format) && HwTSLibViaNlibExporter::IsWriterInstalled(format); }

CString BKWCADExporter::NotAvailableText(int format)
{
    const FormatEntry* entry = Find(format);
    CString text;
    text.Format(BKWLang.Get("%s export is not available here: this installation has no writer for %s files."),
                entry ? entry->kindName : "CAD", entry ? entry->kindName : "these");
    return text;
}

long BKWCADExporter::Export()
{
    m_failure.Empty();
    CTDoc* doc = GetCurrentDoc();
    const FormatEntry* entry = Find(m_format);
    if (!doc || !entry)
        return Failed(IW_ERR_GENERAL, "there is no job or no such format");
    if (!CanWrite(m_format)) {
        m_failure = NotAvailableText(m_format);
        return IW_ERR_NOT_SUPPORTED;
    }
    // Written in full before it takes the path's place: a failed write leaves no cut file, and a
    // target that cannot be written (no regular file) is refused before anything is made. The
    // failure says why, where the system does. Without a path the entities are still made; only
    // the write fails.
    std::optional<platform::ReplacingFile> written;
    if (!m_path.IsEmpty())
        written.emplace(m_path);
    const auto notWritten = [&](long status, bool reasonKnown) {
        const CString why = BKWLang.Get("the file could not be written there");
        return Failed(status == IW_SUCCESS ? IW_ERR_FILE : status,
                      reasonKnown ? why + " (" + written->GetReason() + ")" : why);
    };
    if (written && written->Failed())
        return notWritten(IW_ERR_FILE, true);
    HwMessageLogger logger(entry->messageLog, false);
    HwTSLibViaNlibExporter exporter(m_format, logger);
    if (const long status = WriteEntities(*doc, exporter); status != IW_SUCCESS)
        return Failed(status, "its entities could not be made");
    if (!written)
        return Failed(IW_ERR_FILE, "no file name was given");
    errno = 0;
    if (const long status = exporter.Write(written->GetPath().str()); status != IW_SUCCESS) {
        const int err = errno;
        written->Fail(err);
        return notWritten(status, err != 0);
    }
    if (!written->Commit())
        return notWritten(IW_ERR_FILE, true);
    CString text;
    text.Format("Export %s file: %s", entry->logName, m_path.GetString());
    doc->AddLogEntry(text, LogEntry::eFileEvent);
    return IW_SUCCESS;
}

long BKWCADExporter::Failed(long status, const char* reason) { return Failed(status, BKWLang.Get(reason)); }

long BKWCADExporter::Failed(long status, const CString& reason)
{
    const FormatEntry* entry = Find(m_format);
    m_failure.Format(BKWLang.Get("The %s file %s was not written: %s."), entry ? entry->kindName : "CAD",
                     m_path.GetString(), reason.GetString());
    return status;
}

long BKWCADExporter::WriteEntities(CTDoc& doc, HwTSLibViaNlibExporter& exporter)
{
    if (const IwStatus status = exporter.Prelude(m_path.GetString()); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, __FILE__, __LINE__);
        return status;
    }
    HwHeader header;
    header.hasTolerance = true;
    header.tolerance = 1e-6;
    header.hasUnits = true;
    header.unitCode = HeaderUnitCode(doc.m_nUnits);
    header.scaleModifier = 1.0;
    header.softwareSource = "Veltrane";
    header.preprocessor = "Veltrane PP2.00";
    exporter.SetHeader(header);

    BKWProgress display(BKWLang.Get("Exporting CAD Entities...").GetString());
    CollectionArray& collections = doc.GetDatabase();
    if (m_entireModel) {
        const long total = collections.CountBlobs();
        long done = 0;
        for (unsigned long c = 0; c < collections.GetSize() && !StopNow; ++c) {
            CollectionBlobs& blobs = collections.GetAt(c)->GetBlobs();
            for (unsigned long b = 0; b < blobs.GetSize() && !StopNow; ++b) {
                if (const int status = blobs.BKWObArray<Blob>::GetAt(b)->ExportToCAD(exporter); IsFailure(status))
                    return status;
                display.Update(++done, total);
            }
        }
    } else {
        const long total = long(m_objects.GetSize());
        for (unsigned long i = 0; i < m_objects.GetSize() && !StopNow; ++i) {
            if (Blob* blob = collections.GetBlob(*m_objects.GetAt(i)))
                if (const int status = blob->ExportToCAD(exporter); IsFailure(status))
                    return status;
            display.Update(long(i), total);
        }
    }
    const IwStatus status = exporter.Postlude();
    if (status != IW_SUCCESS) {
        iwos_ErrorMessage(status, __FILE__, __LINE__);
        return status;
    }
    display.Kill();
    return IW_SUCCESS;
}
