#pragma once
// The statements of a DMIS results file that the import understands: measured points of a feature
// (MEAS opens the feature, PTMEAS/CART adds its points) and named lines in fixed columns (a LINE
// record and a line of six 8-character numbers). Every other line is skipped. The file is read
// whole before anything reaches the job.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

#include <functional>
#include <vector>

struct DmisRecord {
    enum Kind { kPoint, kVector };
    Kind kind = kPoint;
    // Points: the feature's group and the point's name; vectors: the name.
    CString group;
    CString name;
    // Points: working-frame coordinates in job units; vectors: the base point as read.
    Vector position;
    Vector direction;
};

class DmisFile
{
public:
    // Reads the file; false when it cannot be opened ("Error Opening File.") or read on (GetError
    // names the line), with no records kept. progress gets the file position in per mille.
    bool Read(const char* path, const std::function<void(long perMille)>& progress = nullptr);
    const std::vector<DmisRecord>& GetRecords() const { return m_records; }
    const CString& GetError() const { return m_error; }

    // One statement (continuations joined, trimmed) against the current feature; true when it adds
    // a point to out.
    bool ReadStatement(const CString& statement, DmisRecord& out);
    // The six numbers of a LINE record's second line, 8 characters each; false when one does not read.
    static bool ReadFixedColumns(const CString& line, double values[6]);

private:
    std::vector<DmisRecord> m_records;
    CString m_error;
    CString m_group;
    CString m_baseName;
    int m_counter = 0;
};
