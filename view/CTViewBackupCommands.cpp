// CTView: the commands of restore points and backups, carried out by the program's backup service.
#include "view/CTView.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/files/BackupWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CCmdUI.h"
#include "res/resource.h"

namespace
{
BackupWrapper* Backups()
{
    ProgramServices* program = ProgramServices::Get();
    return program ? &program->GetBackups() : nullptr;
}
} // namespace

void CTView::MapBackupCommands()
{
    MapCommand(ID_EDIT_UNDO_TO_RESTORE_POINT, &CTView::OnUndoToRestorePoint);
    MapCommand(ID_EDIT_CREATE_RESTORE_POINT, &CTView::OnCreateRestorePoint);
    MapCommand(ID_EDIT_AUTOMATIC_FILE_BACKUP, &CTView::OnAutomaticFileBackup);
    MapUpdate(ID_EDIT_AUTOMATIC_FILE_BACKUP, &CTView::OnUpdateAutomaticFileBackup);
    MapCommand(ID_FILE_BACKUP_NOW, &CTView::OnBackupNow);
}

void CTView::OnUndoToRestorePoint()
{
    if (BackupWrapper* backups = Backups())
        backups->ChooseAndRestore();
}

void CTView::OnCreateRestorePoint()
{
    int quiet = 0;
    if (BackupWrapper* backups = Backups())
        backups->CreateRestorePoint(BKWLang.Get("User Requested Restore Point"), quiet);
}

void CTView::OnAutomaticFileBackup()
{
    BackupWrapper* backups = Backups();
    if (!backups)
        return;
    int enabled, onOpen, minutes, days;
    backups->GetRestorePointOptions(enabled, onOpen, minutes, days);
    enabled = enabled ? 0 : 1;
    backups->SetRestorePointOptions(enabled, onOpen, minutes, days);
}

void CTView::OnUpdateAutomaticFileBackup(CCmdUI* cmdUI)
{
    BackupWrapper* backups = Backups();
    int enabled = 0, onOpen, minutes, days;
    if (backups)
        backups->GetRestorePointOptions(enabled, onOpen, minutes, days);
    cmdUI->Enable(backups != nullptr);
    cmdUI->SetCheck(enabled ? 1 : 0);
}

void CTView::OnBackupNow()
{
    if (CTDoc* document = GetDocument())
        document->BackupNow();
    ShowStatusText(BKWLang.Get("File Backed-up!"));
    RecordLastCommand(TRUE);
}
