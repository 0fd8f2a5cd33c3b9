#pragma once
// The texts of a check's feature control frame (or dimension), one entry per tier in the lists:
// filled by the check's UpdateAnnotation, read by the frame drawing and the annotation builders.
#include "platform/core/CString.h"

#include <vector>

struct CheckAnnotationData {
    int Framed = 1;
    int KeepLeadingZero = 0;
    CString SymbolText;
    std::vector<CString> ToleranceTexts;
    std::vector<CString> UpperTexts;
    std::vector<CString> LowerTexts;
    CString PrimaryDatumText;
    CString SecondaryDatumText;
    CString TertiaryDatumText;
    std::vector<int> PrimaryDatumRows;
    std::vector<int> SecondaryDatumRows;
    std::vector<int> TertiaryDatumRows;
    CString StatusText;
    std::vector<CString> WorstValues;
    std::vector<CString> WorstExcesses;
    // FeatureCheckBase::FeatureCheckStatus per tier.
    std::vector<int> RowStatuses;
};
