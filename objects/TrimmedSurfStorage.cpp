// The surface's record in the job file: the common object data, the version byte 3, the kernel data
// version 43, then our own model record (its length, then its bytes). Version 4, written by earlier
// builds, holds our record straight after the version byte. Older versions carry a text, two
// integers and a float first, and version 2 a kernel data version too; their model is the original
// kernel's stream, read when it is our record and otherwise refused, since its end cannot be found.
// Version 0 embedded the original kernel's file, which is skipped and reported.
#include "objects/TrimmedSurf.h"

#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "objects/KernelRecord.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "surfacing/FileChunk.h"

#include <string>

void TrimmedSurf::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << kKernelVersion;
        KernelRecord::Write(ar, brep ? brep->WriteRecord() : IwBrep().WriteRecord());
        return;
    }

    BYTE version;
    ar >> version;
    m_loadProblem.Empty();
    const auto cannotReadPast = [&] {
        CString message;
        message.Format(BKWLang.Get("The surface \"%s\" is stored in the original geometry kernel's private form, "
                                   "which cannot be read; the job cannot be read past it."),
                       m_name.GetString());
        ar.ThrowError(CArchiveException::badSchema, message);
    };
    if (version > kEarlierOwnVersion)
        cannotReadPast();
    if (version < 3) {
        CString text;
        LONG first, second;
        float value;
        ar >> text >> first >> second >> value;
    }
    if (version == 0) {
        FileChunk chunk;
        chunk.Serialize(ar);
        m_loadProblem = BKWLang.Get("it is stored in the original geometry kernel's file form, which cannot be read");
        SetBrep(nullptr);
        return;
    }
    // Our model record reads the same whatever kernel data version it was stored with.
    if (version >= 2 && version <= kVersion) {
        LONG kernelVersion;
        ar >> kernelVersion;
    }
    // A version 1 or 2 model that is not our record is the original kernel's stream, whose end
    // cannot be found; a version 3 or 4 record that does not read is ours, damaged, and left out.
    const bool earlierOwnForm = version == kEarlierOwnVersion;
    std::string record;
    try {
        record = KernelRecord::Read(ar, "surface record");
    } catch (const CArchiveException&) {
        if (earlierOwnForm)
            throw;
        cannotReadPast();
    }
    auto model = std::make_unique<IwBrep>();
    if (IwStatus status = model->ReadRecord(record); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kSource, __LINE__);
        if (!earlierOwnForm && version < kVersion)
            cannotReadPast();
        m_loadProblem = BKWLang.Get("its stored model is damaged");
        model.reset();
    }
    SetBrep(model.release());
}
