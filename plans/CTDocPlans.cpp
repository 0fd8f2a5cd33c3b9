// The document's services to plans: error reports of plan commands, starting a plan and making a
// new embedded plan.
#include "app/CTApp.h"
#include "app/remote/VXSdkInterface.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/ui/AskUser.h"
#include "plans/MPWrapper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/ui/CWinApp.h"

#include <iostream>
#include <memory>

namespace
{

// The plan becomes the current one; the previous one goes. A previous one that runs ends its run with
// the sub-runs it called, once the step that may be under way in it (a delay serving the loop) has
// returned.
MPWrapper* MakeCurrent(std::unique_ptr<MPWrapper> plan)
{
    CTApp* app = GetTheApp();
    if (!app)
        return nullptr;
    MPWrapper* previous = app->GetCurrentMP();
    if (previous && !previous->GetRunPanel())
        delete previous;
    else if (previous)
        previous->EndReplacedRun();
    MPWrapper* current = plan.release();
    app->SetCurrentMP(current);
    return current;
}

bool RunAsCurrent(std::unique_ptr<MPWrapper> plan, int runMode)
{
    MPWrapper* running = MakeCurrent(std::move(plan));
    if (!running)
        return false;
    running->Run(runMode);
    return true;
}

} // namespace

void CTDoc::TellUnattendedRun(const CString& text) const
{
    const CTApp* app = GetTheApp();
    if (app && app->IsHeadless())
        std::cerr << text.GetString() << "\n";
}

int CTDoc::ReportMPError(const CString& text)
{
    const CTApp* app = GetTheApp();
    if (m_userInteractionMode.m_mode == VXIPUserInteractionMode::manual)
        AfxMessageBox(text, MB_OK);
    else
        TellUnattendedRun(text);
    AddLogEntry(text, LogEntry::eDataChange);
    VXSdkInterface* sdk = app ? app->GetSdkInterface() : nullptr;
    return sdk ? int(sdk->SetMessage(text)) : 0;
}

bool CTDoc::RunMPFile(const CString& path, int runMode)
{
    if (!CheckRight(SecurityRight::UseMP))
        return false;
    auto plan = std::make_unique<MPWrapper>();
    if (path.IsEmpty() ? !plan->LoadWithDialog() : !plan->LoadFromFile(path))
        return false;
    return RunAsCurrent(std::move(plan), runMode);
}

bool CTDoc::RunEmbeddedMP(EmbeddedFile* embedded, int runMode)
{
    if (!CheckRight(SecurityRight::UseMP))
        return false;
    auto plan = std::make_unique<MPWrapper>();
    if (!plan->LoadFromEmbeddedFile(embedded)) {
        // A content that is no plan leaves an empty current plan.
        MakeCurrent(std::make_unique<MPWrapper>());
        return false;
    }
    plan->SetEmbeddedSource(embedded);
    return RunAsCurrent(std::move(plan), runMode);
}

bool CTDoc::NewEmbeddedMP(Collection* collection)
{
    if (!collection)
        return false;
    CollectionEmbeddedMPs& plans = collection->GetEmbeddedMPs();
    CString name = plans.MakeUniqueName("New MP");
    if (!AskUser(BKWLang.Get("Name for new MP"), name))
        return false;
    name = plans.MakeUniqueName(name);
    CMemFile memory(1024);
    {
        MPWrapper empty;
        CArchive ar(&memory, CArchive::store, 4096);
        empty.Serialize(ar);
        ar.Close();
    }
    EmbeddedFile* plan = plans.CreateItem();
    plan->SetName(name);
    plan->SetContent(memory.Detach());
    plans.Add(plan);
    UpdateTree();
    plan->EditAssociation();
    return true;
}
