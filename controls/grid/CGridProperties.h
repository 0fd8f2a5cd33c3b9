#pragma once
// The program's print properties of a grid: the grid kit's, with two more tokens a header or footer
// text may hold, "$WORKFRAME" and "$UNITS", which nothing gives a value, and the standard footer.
#include "platform/grid/CGXProperties.h"

class CGridProperties : public CGXProperties
{
    DECLARE_SERIAL(CGridProperties)
public:
    CGridProperties();

    static constexpr const char* kWorkFrameToken = "$WORKFRAME";
    static constexpr const char* kUnitsToken = "$UNITS";
    int GetWorkFrameToken() const { return m_workFrameToken; }
    int GetUnitsToken() const { return m_unitsToken; }

    CString SubstTokenText(const CString& text) const override;
    // The standard footer: time, working frame and "$P/$N" on its first line, the product's name with
    // the text and the job's length unit on its second; no header; margins 54, 36, 54, 36, colour,
    // centred, no grid lines, a print frame.
    virtual void SetupFooter(const CString& text);

private:
    int m_workFrameToken = -1;
    int m_unitsToken = -1;
};
