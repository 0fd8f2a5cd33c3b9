// CTDoc: perimeters through points.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Perimeter.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

// Both refusals come before the perimeter is allocated, so a false return leaves the job
// unchanged. Too few points brings up a message, a missing active collection does not.
bool CTDoc::CreatePerimeterFromPoints(const std::vector<Vector>& points, bool closed, bool openProperties,
                                      const CString& name)
{
    if (points.size() < 2) {
        AfxMessageBox(BKWLang.Get("You must have at least 2 points to define a perimeter.\n"), MB_OK);
        return false;
    }
    Collection* collection = GetDatabase().GetActiveCollection();
    if (!collection)
        return false;
    auto* perimeter = new Perimeter;
    perimeter->GetColor() = m_pWorkingColor->GetNewObjectColor();
    collection->GetBlobs().Add(perimeter);
    for (const Vector& point : points)
        perimeter->AddPoint(point);
    perimeter->SetClosed(closed);
    // An empty name asks for the default one.
    if (name.IsEmpty())
        perimeter->AssignDefaultName();
    else
        perimeter->SetName(name);
    // Runs after the last point and the closed flag are set, so the geometry reflects both, and
    // before the properties dialog opens on it.
    perimeter->UpdateGeometry();
    if (openProperties)
        perimeter->OpenPropertiesDialog();
    return true;
}
