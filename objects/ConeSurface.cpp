// Cone: the surface made from the cone.
#include "objects/Cone.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "kernel/IwBrep.h"
#include "kernel/IwSurfaces.h"
#include "objects/SurfaceFromObject.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <memory>

bool Cone::CreateSurface(const CString& name, Collection* collection)
{
    SetVisible(false, false);
    const Vector apex = m_transform.GetTranslation(), x = m_transform.GetXAxis(), y = m_transform.GetYAxis();
    // The radius at the open end: an angle of 20 and a length of 20 give tan(10 degrees) * 20 =
    // 3.53.
    const double rim = std::tan(m_includedAngle / 2.0 * DTR) * m_length;
    std::unique_ptr<IwConePatch> patch;
    auto brep = std::make_unique<IwBrep>();
    // The order of the tests matters: a null collection stops before the kernel is called, and
    // patch is dereferenced only after CreateCanonical has succeeded.
    if (!collection ||
        IwConePatch::CreateCanonical(IwAxis2Placement({apex.x, apex.y, apex.z}, {x.x, x.y, x.z}, {y.x, y.y, y.z}),
                                     0.0, rim, m_length, 0.0, 360.0, patch) != IW_SUCCESS ||
        brep->CreateFaceFromSurface(*patch) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return false;
    }
    // The unique_ptr gives up the brep here; on the failure path above it still frees it.
    AddSurfaceFromObject(brep.release(), m_color, name.IsEmpty() ? m_name : name, *collection, m_normalsInward != 0);
    if (CTDoc* doc = GetDoc())
        doc->UpdateTreeAndView();
    return true;
}
