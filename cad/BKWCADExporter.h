#pragma once
// Writes job objects, the whole model or a list, to an IGES, VDA-FS or STEP file (SAT has no writer
// here: its export fails with the kernel's code and says so). Each object makes its own entities.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CTDoc;
class HwTSLibViaNlibExporter;

class BKWCADExporter : public CObject
{
public:
    static constexpr int kIges = 1, kVdafs = 2, kStep = 3, kSat = 4;

    BKWCADExporter() = default;

    void SetFormat(int format) { m_format = format; }
    void SetEntireModel(bool entire) { m_entireModel = entire; }
    // The list becomes a copy of the references, in order.
    void SetObjects(const BKWObArray<BlobRef>& objects);
    int SetPath(const CString& path);
    const CString& GetPath() const { return m_path; }

    // The format's save dialog; 1 when a file was chosen (it becomes the path), 0 on cancel or for
    // an unknown format.
    int AskFileName();
    // Writes the current job's objects: 1000 on success, else the kernel's code; logged on success.
    long Export();
    // After a failed export: which file could not be written, and why.
    const CString& GetFailureText() const { return m_failure; }

    // Whether this installation can write the format; when not, the operator's text saying so.
    static bool CanWrite(int format);
    static CString NotAvailableText(int format);

private:
    long WriteEntities(CTDoc& doc, HwTSLibViaNlibExporter& exporter);
    // The failure text names the file and the reason (translated when given as a fixed text).
    long Failed(long status, const char* reason);
    long Failed(long status, const CString& reason);

    int m_format = kStep;
    bool m_entireModel = false;
    CString m_path;
    BKWObArray<BlobRef> m_objects;
    CString m_failure;
};
