// A vector group from the auxiliary data of picked points: at each point a vector whose working
// frame components are the values of the items the operator chooses per axis.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "instruments/AuxiliaryShotData.h"
#include "instruments/dialogs/DAuxiliaryDataVectorGroup.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
const bool g_auxDataVectorGroupBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnQueryAuxiliaryDataMakeVectorGroup", [](SelectionBodyCall& call) {
        call.doc.MakeAuxiliaryDataVectorGroup(call.doc.m_pSelection->pointPicks);
    });
    return true;
}();
} // namespace

bool CTDoc::MakeAuxiliaryDataVectorGroup(const BKWObArray<TargetRef>& picked)
{
    CTDoc& doc = *this;
    CollectionArray& database = doc.GetDatabase();
    BKWObArray<TargetRef> points;
    for (unsigned long i = 0; i < picked.GetSize(); ++i)
        if (database.IsValidTargetRef(*picked.GetAt(i)))
            points.Add(new TargetRef(*picked.GetAt(i)));
    if (points.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("No points selected for Auxiliary Data Vector Group."), MB_OK);
        return false;
    }
    CStringArray items;
    database.CollectAuxDataNames(points, items);
    CollectionBlobs& objects = database.GetActiveCollection()->GetBlobs();
    const CString proposal = objects.MakeUniqueName("AuxDataVecGrp", RUNTIME_CLASS(VectorContainer), TRUE);
    DAuxiliaryDataVectorGroup dialog(proposal, items);
    DlgFontCode::PreModalWithFont(&dialog, DAuxiliaryDataVectorGroup::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    auto group = std::make_unique<VectorContainer>(&doc);
    group->SetName(objects.MakeUniqueName(dialog.m_strName.IsEmpty() ? proposal : dialog.m_strName,
                                          RUNTIME_CLASS(VectorContainer), TRUE));
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const TargetRef& pointRef = *points.GetAt(i);
        double components[3] = {0.0, 0.0, 0.0};
        for (int axis = 0; axis < 3; ++axis) {
            AuxiliaryShotData reading;
            if (!dialog.m_strItems[axis].IsEmpty() && database.GetTargetAuxData(dialog.m_strItems[axis], pointRef, reading))
                components[axis] = reading.m_value;
        }
        Vector world;
        doc.FromWorkingRot(Vector(components[0], components[1], components[2]), world);
        const Target& point = *database.GetTarget(pointRef);
        group->AddNamedVector(point.GetName(), *point.GetPosition(), world);
    }
    group->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    VectorContainer& made = *group;
    objects.Add(group.release());
    made.UpdateGeometry();
    doc.UpdateTreeAndView();
    made.ShowProperties();
    return true;
}
