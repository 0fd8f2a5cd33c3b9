#pragma once
// The texts a check's feature control frame is drawn from.
#include "gdt/FeatureCheckBase.h"
#include "platform/core/Arrays.h"

class CheckAnnotationData
{
public:
    CheckAnnotationData() = default;
    CheckAnnotationData(const CheckAnnotationData& other) { *this = other; }
    CheckAnnotationData& operator=(const CheckAnnotationData& other);

    int Framed = 1;
    int KeepLeadingZero = 0;
    CString SymbolText;
    CStringArray ToleranceTexts;
    CStringArray UpperTexts;
    CStringArray LowerTexts;
    CString PrimaryDatumText;
    CString SecondaryDatumText;
    CString TertiaryDatumText;
    // Element r - 1 nonzero: row r shows that datum cell; row 0 always shows it.
    CArray<int, int> PrimaryDatumRows;
    CArray<int, int> SecondaryDatumRows;
    CArray<int, int> TertiaryDatumRows;
    CString StatusText;
    CStringArray WorstValues;
    CStringArray WorstExcesses;
    CArray<FeatureCheckBase::FeatureCheckStatus, FeatureCheckBase::FeatureCheckStatus> RowStatuses;
};
