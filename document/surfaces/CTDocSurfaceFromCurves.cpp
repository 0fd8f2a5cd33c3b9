// CTDoc: a surface skinned through curves.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/SurfaceFromObject.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

void CTDoc::SkinSurfaceThroughCurves(const std::vector<const IwBSplineCurve*>& curves, double tolerance,
                                     const CString& name, Collection* into)
{
    Collection* collection = into ? into : GetDatabase().GetActiveCollection();
    if (curves.size() < 4 || !collection)
        return;
    // The surface takes the next working colour before it is skinned, made or not.
    const ObjectColor color = m_pWorkingColor->GetNewObjectColor();
    auto brep = std::make_unique<IwBrep>();
    if (brep->CreateSkinnedFace(curves, tolerance) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return;
    }
    AddSurfaceFromObject(brep.release(), color, name, *collection, true);
    UpdateTreeAndView();
}
