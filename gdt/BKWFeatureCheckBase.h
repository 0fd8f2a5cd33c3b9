#pragma once
// Base of the program's own feature checks (hole position, points to objects, thickness): the
// check kind, stored after the common part.
#include "gdt/FeatureCheckBase.h"

class BKWFeatureCheckBase : public FeatureCheckBase
{
    DECLARE_SERIAL(BKWFeatureCheckBase)
public:
    // Check kinds.
    enum { HolePosition = 1, PointsToObjects = 2, Thickness = 3 };

    BKWFeatureCheckBase();
    // The common settings and the kind.
    BKWFeatureCheckBase& operator=(const BKWFeatureCheckBase& other);

    // The common part, version byte 1 and the kind; version 0 carried no kind.
    void Serialize(CArchive& ar) override;
    int Evaluate() override { return FeatureCheckBase::Evaluate(); }
    int UsesDatumReferenceFrame() override { return 1; }
    // The common texts; the symbol becomes the program's own check symbol.
    void UpdateAnnotation(AnnotationTextRecord& record) override;

    int GetCheckKind() const { return m_checkKind; }

protected:
    int m_checkKind = 0;
};
