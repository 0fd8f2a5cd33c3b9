#pragma once

#include "document/CTDoc.h"
#include "platform/archive/CArchive.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

// Reads a job file's bytes into a fresh document and expects every byte to be taken.
inline void ReadJobFileInto(CTDoc& doc, const RecordBytes& bytes)
{
    doc.m_bBulkOperation = 1;
    ULONGLONG left = LoadRecord(bytes, [&](CArchive& ar) {
        ar.m_pDocument = &doc;
        doc.Serialize(ar);
    });
    EXPECT_EQ(left, 0u) << "bytes left unread";
}
