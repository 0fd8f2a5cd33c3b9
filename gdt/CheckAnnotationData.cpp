#include "gdt/CheckAnnotationData.h"

namespace
{
template <class Array> void Replace(Array& to, const Array& from)
{
    to.RemoveAll();
    to.Append(from);
}
} // namespace

CheckAnnotationData& CheckAnnotationData::operator=(const CheckAnnotationData& other)
{
    if (this == &other)
        return *this;
    Framed = other.Framed;
    KeepLeadingZero = other.KeepLeadingZero;
    SymbolText = other.SymbolText;
    Replace(ToleranceTexts, other.ToleranceTexts);
    Replace(UpperTexts, other.UpperTexts);
    Replace(LowerTexts, other.LowerTexts);
    PrimaryDatumText = other.PrimaryDatumText;
    SecondaryDatumText = other.SecondaryDatumText;
    TertiaryDatumText = other.TertiaryDatumText;
    Replace(PrimaryDatumRows, other.PrimaryDatumRows);
    Replace(SecondaryDatumRows, other.SecondaryDatumRows);
    Replace(TertiaryDatumRows, other.TertiaryDatumRows);
    StatusText = other.StatusText;
    Replace(WorstValues, other.WorstValues);
    Replace(WorstExcesses, other.WorstExcesses);
    Replace(RowStatuses, other.RowStatuses);
    return *this;
}
