// Feature checks made from CAD annotations: picked ones, those of one folder, or all that can.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{

// Makes the body known at program start, under the name by which the selection calls it. Picks
// that are not annotations are passed over, and the rest are copied, leaving the selection's own
// list as it was.
const bool g_annotationChecksRegistered = [] {
    SelectionBodies::Register("CTDoc::MakeFeatureChecksFromAnnotations", [](SelectionBodyCall& call) {
        BKWObArray<AnnotationRef> picked;
        const BKWObArray<CollectionRef>& picks = call.doc.m_pSelection->picks;
        for (unsigned long i = 0; i < picks.GetSize(); ++i)
            if (const auto* annotation = dynamic_cast<const AnnotationRef*>(picks.GetAt(i)))
                picked.Add(new AnnotationRef(*annotation));
        call.doc.MakeFeatureChecksFromAnnotations(picked);
    });
    return true;
}();

} // namespace

// One failure does not stop the others, and the tree is updated once at the end. With 5
// annotations of which 2 fail, 3 checks are made, 2 log entries written, one message shows the
// number 2, and the result is false. An empty list gives true.
bool CTDoc::MakeFeatureChecksFromAnnotations(const BKWObArray<AnnotationRef>& annotations)
{
    CollectionArray& database = GetDatabase();
    int made = 0;
    CStringArray failures;
    for (unsigned long i = 0; i < annotations.GetSize(); ++i) {
        Annotation* annotation = database.GetAnnotation(*annotations.GetAt(i));
        CString error;
        if (annotation && annotation->CreateFeatureCheck(error)) {
            ++made;
            continue;
        }
        // A reference that no longer leads to an annotation counts as a failure too, logged with
        // an empty name and an empty error text.
        const CString name = annotation ? annotation->GetAnnotationName() : CString();
        failures.Add(BKWLang.Get("Make Feature Check FAILED for Annotation: ") + "\"" + name + "\", " +
                     BKWLang.Get("Error: ") + "\"" + error + "\"");
    }
    if (made > 0)
        UpdateTree();
    if (failures.GetSize() == 0)
        return true;
    for (INT_PTR i = 0; i < failures.GetSize(); ++i)
        AddLogEntry(failures[i], LogEntry::eOperation);
    CString message;
    message.Format(BKWLang.Get("Feature Check creation failed for %d annotations.  See log for details.").GetString(),
                   int(failures.GetSize()));
    AfxMessageBox(message, MB_OK);
    return false;
}

bool CTDoc::MakeFeatureChecksFromAllAnnotations()
{
    // Collected first and converted afterwards, so no check is created while the collections are
    // still being walked through.
    BKWObArray<AnnotationRef> qualifying;
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long a = 0; a < annotations.GetSize(); ++a) {
            Annotation* annotation = annotations.BKWObArray<Annotation>::GetAt(a);
            if (annotation->CanMakeFeatureCheck())
                qualifying.Add(new AnnotationRef(annotation->GetAnnotationRef()));
        }
    }
    // With nothing that qualifies the result is false, and no message is shown.
    return qualifying.GetSize() != 0 && MakeFeatureChecksFromAnnotations(qualifying);
}
