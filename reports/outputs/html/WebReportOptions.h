#pragma once
// What the full HTML report includes: the options that the "HTML Web Report" dialog edits; a fresh
// object includes every section and every class.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <utility>
#include <vector>

class WebReportOptions
{
public:
    virtual ~WebReportOptions() = default;

    // True when the class list was never filled, or when a selected entry carries the class.
    bool IsClassSelected(const CRuntimeClass* kind) const;

    CString m_strDestination;
    int m_bIncludePoints = 1;
    int m_nMaxListCount = 100;
    int m_nDecimals = 4;
    int m_bIncludeInstruments = 1;
    int m_bIncludeGeometries = 1;
    int m_bIncludeGroupComparison = 1;
    int m_bIncludeFitQuery = 1;
    int m_bShowGridlines = 1;
    int m_bClassListFilled = 0;
    // The classes of the list and whether each is selected.
    std::vector<std::pair<const CRuntimeClass*, bool>> m_classes;
};
