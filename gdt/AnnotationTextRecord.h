#pragma once
// The texts of a check's feature control frame (or dimension), one entry per tier in the lists:
// filled by the check's UpdateAnnotation, read by the frame drawing and the annotation builders.
#include "gdt/FeatureCheckBase.h"
#include "platform/core/CString.h"

#include <vector>

struct AnnotationTextRecord {
    int FrameFlag = 1;
    int KeepLeadingZero = 0;
    CString SymbolText;
    std::vector<CString> ToleranceTexts;
    std::vector<CString> UpperTexts;
    std::vector<CString> LowerTexts;
    CString PrimaryDatumText;
    CString SecondaryDatumText;
    CString TertiaryDatumText;
    std::vector<int> PrimaryDatumFlags;
    std::vector<int> SecondaryDatumFlags;
    std::vector<int> TertiaryDatumFlags;
    CString StatusText;
    std::vector<CString> MeasuredTexts;
    std::vector<CString> ExcessTexts;
    std::vector<FeatureCheckBase::FeatureCheckStatus> LineStatus;
};
