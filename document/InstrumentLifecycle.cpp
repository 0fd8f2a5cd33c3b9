#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/CWinApp.h"

namespace
{
Instrument* Find(CTDoc& doc, const InstrumentRef& instrument)
{
    CollectionArray& database = doc.GetDatabase();
    return database.IsValidInstrumentRef(instrument) ? database.GetInstrument(instrument) : nullptr;
}
} // namespace

bool CTDoc::RemoveInstrument(const InstrumentRef& instrument, bool doNotAsk)
{
    Instrument* item = Find(*this, instrument);
    if (!item)
        return false;
    CString question;
    question.Format("%s %s %s", BKWLang.Get("Remove Instrument"), item->GetFullName(),
                    BKWLang.Get("and all\nassociated measurements.\nARE YOU SURE?"));
    AddLogEntry(question, LogEntry::eOperation);
    if (!doNotAsk && AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;
    AddLogEntry(BKWLang.Get("User confirmed!"), LogEntry::eOperation);
    GetDatabase().RemoveInstrument(instrument);
    UpdateTreeAndView();
    return true;
}

void CTDoc::DisconnectInterface(const InstrumentRef& instrument)
{
    Instrument* item = Find(*this, instrument);
    if (item && item->IsInterfaceConnected())
        item->CloseInterfaceLink();
    UpdateView();
}

bool CTDoc::IsInstrumentConnected(const InstrumentRef& instrument)
{
    Instrument* item = Find(*this, instrument);
    return item && item->IsInterfaceConnected();
}

bool CTDoc::MoveInstrumentToCollection(const InstrumentRef& instrument, const CollectionRef& destination)
{
    CollectionArray& database = GetDatabase();
    Collection* from = database.GetCollection(instrument);
    Collection* to = database.GetCollection(destination);
    Instrument* moving = database.IsValidInstrumentRef(instrument) ? database.GetInstrument(instrument) : nullptr;
    if (!from || !to || !moving || from == to)
        return false;
    const InstrumentRef origin(instrument);
    moving->RemoveFromTree();
    from->GetInstruments().RemoveAt(static_cast<unsigned long>(origin.GetInstrumentIndex().GetIndex()));
    from->GetInstruments().RelinkItems();
    const InstrumentRef arrival(destination, to->GetInstruments().Add(moving));
    // References to it follow it first; then those behind it in its old list move down by one.
    database.OnInstrumentMoved(origin, arrival);
    database.OnInstrumentRemoved(origin);
    moving->UpdateTreeLabel();
    return true;
}
