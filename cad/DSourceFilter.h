#pragma once
// The job's CAD source list (one line per imported CAD file, the first for objects not read from a
// file) for choosing sources. In filter mode the numbers are the hidden sources: every other line
// starts selected, and OK leaves the numbers of the lines left unselected. In delete mode nothing is
// selected at the start, OK reads "Delete", and OK appends the chosen sources' numbers, in list order.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class DSourceFilter : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SOURCE_FILTER;
    DSourceFilter(const CStringArray& sources, CWnd* parent = nullptr);

    CWordArray m_numbers;
    bool m_bDeleteMode = false;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CStringArray& m_sources;
    CListBox m_list;
};
