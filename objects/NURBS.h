#pragma once
// A NURBS surface of an older job, held by the program's own surface component. Read from job files
// only: opening the job turns it into a trimmed surface and removes it.
#include "objects/NurbsComp.h"
#include "objects/SurfBase.h"

#include <vector>

class TrimmedSurf;

class NURBS : public SurfBase
{
    DECLARE_SERIAL(NURBS)
public:
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "NURBS"; }

    // Hides this object and adds to the job's active collection a trimmed surface with its name,
    // colour and placement on the component's patch; null without a job or an active collection.
    TrimmedSurf* ConvertToTrimmedSurf();
    // For each knot vector its values and a parallel list of multiplicities, all 1.
    void GetKnotLists(std::vector<double>& uKnots, std::vector<int>& uMultiplicities, std::vector<double>& vKnots,
                      std::vector<int>& vMultiplicities) const;

    NurbsComp component;
};
