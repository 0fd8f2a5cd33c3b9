// "Center in view" of the job tree's items: a point centres the view on itself, an object or an
// instrument fits the view to itself.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "view/CTView.h"

void Target::CenterInView()
{
    CTView* view = GetCurrentView();
    CTDoc* document = view ? view->GetDocument() : nullptr;
    TargetRef reference;
    if (document && document->GetDatabase().FindTargetRef(this, reference))
        view->CenterOnTarget(reference);
}

void Blob::CenterInView()
{
    if (CTView* view = GetCurrentView()) {
        BKWObArray<BlobRef> objects;
        objects.Add(new BlobRef(GetRef()));
        view->FitToObjects(objects);
    }
}

void Instrument::CenterInView()
{
    if (CTView* view = GetCurrentView())
        view->FitToInstrument(GetRef());
}
