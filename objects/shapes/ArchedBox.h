#pragma once
// A box whose far end is rounded by a half cylinder: the arch about (X length, Y width / 2) spans the
// arch width; the near end is the straight side from (0, Y width) to the origin.
#include "objects/GraphicalBlob.h"

class ArchedBox : public GraphicalBlob
{
    DECLARE_SERIAL(ArchedBox)
public:
    ArchedBox() = default;

    // The Blob record, version 0 (ignored when read), X length, Z depth, arch width, Y width, facets.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Arched Box"; }
    Blob* Clone() override;
    // Facets below 2 become 2; only the arch's side faces are smooth.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_xLength = 10.0;
    double m_zDepth = 4.0;
    double m_archWidth = 3.0;
    double m_yWidth = 7.0;
    WORD m_facets = 5;
};
