// CTDoc: the instrument dialogs: adding an instrument, picking instruments.
#include "document/CTDoc.h"

#include "document/ProgramServices.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/dialogs/DAddInstrumentFancy.h"
#include "instruments/dialogs/DSelectInstruments.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentRef.h"

void CTDoc::AddInstrumentInteractive()
{
    ProgramServices* program = ProgramServices::Get();
    if (!program)
        return;
    const InstrumentListWrapper& models = program->GetInstrumentList();
    AddInstrumentOptions options;
    {
        DAddInstrumentFancy dialog(models, program->GetPersistenceDir(),
                                   InstrumentListWrapper::ModelFolder(platform::AppFolderPath(platform::AppFolder::Program)));
        DlgFontCode::PreModalWithFont(&dialog, DAddInstrumentFancy::IDD);
        if (dialog.DoModal() != IDOK)
            return;
        options = dialog.GetOptions();
    }
    // A choice without a model (type code -1) is refused by AddInstrument itself.
    InstrumentRef added;
    if (!AddInstrument(options, added, nullptr, nullptr, true))
        return;
    if (Instrument* instrument = GetDatabase().GetInstrument(added))
        instrument->GetLog().AddEntry(BKWLang.Get("Instrument added to job"), LogEntry::eHistory);
}

bool CTDoc::PickInstruments(BKWObArray<InstrumentRef>& instruments, bool singleChoice)
{
    DSelectInstruments dialog(nullptr);
    dialog.m_pDoc = this;
    dialog.m_singleChoice = singleChoice ? 1 : 0;
    dialog.m_pResult = &instruments;
    DlgFontCode::PreModalWithFont(&dialog, DSelectInstruments::IDD);
    return dialog.DoModal() == IDOK && instruments.GetSize() > 0;
}
