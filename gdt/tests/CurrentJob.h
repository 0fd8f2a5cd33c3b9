#pragma once
// A job in the given length units made the current document for the life of the object.
#include "document/CTDoc.h"

struct CurrentJob {
    explicit CurrentJob(BYTE units = 2)
    {
        doc.m_nUnits = units;
        SetCurrentDoc(&doc);
    }
    ~CurrentJob() { SetCurrentDoc(nullptr); }
    CTDoc doc;
};
