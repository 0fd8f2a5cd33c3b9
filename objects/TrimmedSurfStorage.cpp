// The surface's record in the job file: the common object data, the version byte, then the model.
// Version 4 holds our own model record (its length, then its bytes). Versions 0 to 3 held the
// original kernel's private form: version 0 embedded it as a whole file, which is skipped and
// reported; versions 1 to 3 wrote it without a length, so nothing after it can be found.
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
        ar << kVersion;
        KernelRecord::Write(ar, m_brep ? m_brep->WriteRecord() : IwBrep().WriteRecord());
        return;
    }

    BYTE version;
    ar >> version;
    m_loadProblem.Empty();
    if (version >= kVersion) {
        const std::string record = KernelRecord::Read(ar, "surface record");
        auto brep = std::make_unique<IwBrep>();
        if (IwStatus status = brep->ReadRecord(record); status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kSource, __LINE__);
            m_loadProblem = BKWLang.Get("its stored model is damaged");
            brep.reset();
        }
        SetBrep(brep.release());
        return;
    }

    if (version == 0) {
        CString text;
        LONG first, second;
        float value;
        ar >> text >> first >> second >> value;
        FileChunk chunk;
        chunk.Serialize(ar);
        m_loadProblem = BKWLang.Get("it is stored in the original geometry kernel's file form, which cannot be read");
        SetBrep(nullptr);
        return;
    }
    CString message;
    message.Format(BKWLang.Get("The surface \"%s\" is stored in the original geometry kernel's private form, which "
                               "cannot be read; the job cannot be read past it."),
                   m_name.GetString());
    ar.ThrowError(CArchiveException::badSchema, message);
}
