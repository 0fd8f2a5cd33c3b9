#pragma once
// The set-up of the plane and circle fits of the patch normal shifts: the document's optimisation
// parameters, no progress display and, for reports, the working frame and the job's length unit.
#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GeomFit.h"

inline void PreparePatchFit(const CTDoc& doc, GeomFit& fit, bool output)
{
    fit.SetOptParams(doc.m_optimizationParameters);
    fit.ShowProgress(0);
    if (!output)
        return;
    Blob* frame = doc.GetWorkingFrameObject();
    fit.SetOutputParams(frame ? frame->GetFullName() : CString("WORLD"), doc.GetWorkingTransform(),
                        BKWLang.Get(CTDoc::m_strUnitNames[doc.m_nUnits < 5 ? doc.m_nUnits : 4]), 1.0, "");
}
