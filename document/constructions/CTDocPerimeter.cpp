// CTDoc: perimeters through points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Perimeter.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <vector>

// Turns picked point references into a perimeter in the active collection: the references are
// resolved to positions first, then the object is made, filled and named, and its geometry is
// updated last. The result is 1 on success and 0 when fewer than two points resolve or no
// collection is active; the picking command refreshes the tree and view on success alone.
int CTDoc::CreatePerimeter(const BKWObArray<TargetRef>& points, bool closed, bool openProperties, const CString* name)
{
    std::vector<Vector> positions;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (const Target* point = GetDatabase().GetTarget(*points.GetAt(i)))
            positions.push_back(*point->GetPosition());
    // The count is taken after the lookup, so three picks of which two no longer resolve end here
    // with the message.
    if (positions.size() < 2) {
        AfxMessageBox(BKWLang.Get("You must have at least 2 points to define a perimeter.\n"), MB_OK);
        return 0;
    }
    Collection* collection = GetDatabase().GetActiveCollection();
    if (!collection)
        return 0;
    auto* perimeter = new Perimeter;
    perimeter->GetColor() = m_pWorkingColor->GetNewObjectColor();
    collection->GetBlobs().Add(perimeter);
    for (const Vector& position : positions)
        perimeter->AddPoint(position);
    perimeter->SetClosed(closed);
    if (name && !name->IsEmpty())
        perimeter->SetName(*name);
    else
        perimeter->AssignDefaultName();
    perimeter->UpdateGeometry();
    if (openProperties)
        perimeter->OpenPropertiesDialog();
    return 1;
}

void CTDoc::ConstructPerimeter()
{
    if (CreatePerimeter(m_pSelection->pointPicks, true, true, nullptr))
        UpdateTreeAndView();
}
