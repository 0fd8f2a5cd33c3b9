/*
 * Archives the diameter and radius checks and decorates the nominal text that UpdateAnnotation
 * passes in. The sign goes on first and the feature count in front of it.
 */
#include "gdt/GDTSizeChecks.h"

#include "gdt/GDTSymbolFont.h"

IMPLEMENT_SERIAL(GDTCheckDiameter, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckRadius, GDTCheckBase, 0)

namespace
{
constexpr int kDiameterSign = 226;

CString WithCount(const CString& text, unsigned long features)
{
    // Zero or one feature leaves the text as it is; two features turn "R5.000" into "2 x R5.000".
    if (features < 2)
        return text;
    CString counted;
    // The cast matches the argument to %d, which expects an int and not an unsigned long.
    counted.Format("%d x %s", int(features), text.GetString());
    return counted;
}
} // namespace

void GDTCheckDiameter::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    // Receives the byte read on loading; it is not examined, since one layout is handled here.
    BYTE version = 0;
    SerializeDimension(ar, 0, version);
}

CString GDTCheckDiameter::DecorateNominal(const CString& nominal) const
{
    return WithCount(GDTSymbolChar(kDiameterSign) + nominal, m_features.GetSize());
}

void GDTCheckRadius::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    BYTE version = 0;
    SerializeDimension(ar, 0, version);
}

CString GDTCheckRadius::DecorateNominal(const CString& nominal) const
{
    return WithCount("R" + nominal, m_features.GetSize());
}
