/*
 * Assigns one set of frame texts to another, member by member.
 */
#include "gdt/CheckAnnotationData.h"

namespace
{
template <class Array> void ReplaceAll(Array& to, const Array& from)
{
    to.RemoveAll();
    to.Append(from);
}
} // namespace

CheckAnnotationData& CheckAnnotationData::operator=(const CheckAnnotationData& other)
{
    // Self-assignment has to stop here: the lists are emptied before the source is read, which
    // would lose every tier if both were one object.
    if (this == &other)
        return *this;
    // A member added to the struct needs a line here too, since this operator takes the place of
    // the generated one.
    Framed = other.Framed;
    KeepLeadingZero = other.KeepLeadingZero;
    SymbolText = other.SymbolText;
    ReplaceAll(ToleranceTexts, other.ToleranceTexts);
    ReplaceAll(UpperTexts, other.UpperTexts);
    ReplaceAll(LowerTexts, other.LowerTexts);
    PrimaryDatumText = other.PrimaryDatumText;
    SecondaryDatumText = other.SecondaryDatumText;
    TertiaryDatumText = other.TertiaryDatumText;
    ReplaceAll(PrimaryDatumRows, other.PrimaryDatumRows);
    ReplaceAll(SecondaryDatumRows, other.SecondaryDatumRows);
    ReplaceAll(TertiaryDatumRows, other.TertiaryDatumRows);
    StatusText = other.StatusText;
    ReplaceAll(WorstValues, other.WorstValues);
    ReplaceAll(WorstExcesses, other.WorstExcesses);
    ReplaceAll(RowStatuses, other.RowStatuses);
    return *this;
}
