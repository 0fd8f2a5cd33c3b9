#pragma once
// Grid display options with comment lines for a report, as older job files hold them among their grid
// options. The program reads and writes them but keeps no comments: they are read and stored empty,
// and the grid options themselves keep their initial values.
#include "document/display/GridOptions.h"

class RepOptN : public GridOptions
{
    DECLARE_SERIAL(RepOptN)
public:
    RepOptN();
    // Version byte 0 and the comment lines, always an empty list; the grid options are not stored.
    void Serialize(CArchive& ar) override;

    CStringArray m_comments;
};
