// CTDoc: Edit > Scale Objects, objects scaled in place about the working frame's origin, for instance
// to compensate thermal expansion.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Blob.h"
#include "objects/TemperatureCompensationHelper.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{
const bool g_scaleObjectsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditScaleObjects",
                              [](SelectionBodyCall& call) { call.doc.ScaleObjects(TakePickedObjects(call.doc)); });
    return true;
}();
} // namespace

void CTDoc::ScaleObjects(const BKWObArray<BlobRef>& objects)
{
    TemperatureCompensationHelper helper;
    double factor = 1.0;
    CString description;
    if (!helper.GetScaleFactor(&factor, &description, m_pCTESettings.get()))
        return;
    ScaleObjectsAbout(objects, factor, m_workingTransform.GetTranslation(), description);
    UpdateTreeAndView();
}

bool CTDoc::ScaleObjectsAbout(const BKWObArray<BlobRef>& objects, double factor, const Vector& centre,
                              const CString& description)
{
    CStringArray lines;
    lines.Add(BKWLang.Get("Scaled Objects"));
    lines.Add(description);
    CString line;
    line.Format(BKWLang.Get("Scaled about working frame: %s"), m_strWorkingFrameName.GetString());
    lines.Add(line);
    Transform identity;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        if (!m_pCollections->IsValidBlobRef(objects[i]))
            continue;
        Blob& object = *m_pCollections->GetBlob(objects[i]);
        object.BeginMove();
        object.MoveScaledFromOriginal(identity, factor, centre);
        line.Format("%s::%s", m_pCollections->GetCollection(objects[i])->GetName().GetString(),
                    object.GetName().GetString());
        lines.Add(line);
    }
    AddLogLines(lines, LogEntry::eDataChange);
    return true;
}
