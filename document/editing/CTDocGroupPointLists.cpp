// CTDoc: "Point Lists for Groups", the point list of every picked group.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Container.h"

namespace
{
// Takes the picks through TakePickedObjects, so the method itself works on a plain list and does
// not depend on the selection.
const bool g_groupPointListsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewPointListsForGroups",
                              [](SelectionBodyCall& call) { call.doc.ShowGroupPointLists(TakePickedObjects(call.doc)); });
    return true;
}();
} // namespace

// References that are no longer valid and objects that are not groups are passed over silently.
// The result is the number of references given, not of lists opened.
int CTDoc::ShowGroupPointLists(const BKWObArray<BlobRef>& groups)
{
    for (unsigned long i = 0; i < groups.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(*groups.GetAt(i)))
            if (auto* group = dynamic_cast<Container*>(m_pCollections->GetBlob(*groups.GetAt(i))))
                group->ShowPointList(0);
    return int(groups.GetSize());
}
