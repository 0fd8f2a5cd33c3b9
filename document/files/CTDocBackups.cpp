// The document's side of the backup service: the restore point after opening and the
// measurements-only copy of the job.
#include "document/CTDoc.h"

#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/files/BackupWrapper.h"
#include "document/measuring/CollectionInstruments.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <memory>

namespace
{

// Copies a record from one job into another through its own storage, so the copy shares nothing.
void CopyRecord(CObject& from, const CTDoc& fromJob, CObject& to, CTDoc& toJob)
{
    CMemFile buffer;
    {
        CArchive out(&buffer, CArchive::store);
        out.m_pDocument = const_cast<CTDoc*>(&fromJob);
        from.Serialize(out);
        out.Close();
    }
    buffer.SeekToBegin();
    CArchive in(&buffer, CArchive::load);
    in.m_pDocument = &toJob;
    to.Serialize(in);
}

} // namespace

bool CTDoc::TakeOpenRestorePoint()
{
    ProgramServices* program = ProgramServices::Get();
    if (IsIncomingJob() || !program)
        return false;
    BackupWrapper& backups = program->GetBackups();
    if (!backups.m_bRestorePointsEnabled || !backups.m_bRestorePointOnOpen)
        return false;
    int quiet = 0;
    return backups.CreateRestorePoint(BKWLang.Get("Auto Restore Point After File Open"), quiet);
}

CTDoc* CTDoc::CreateMeasurementsCopy() const
{
    auto copy = std::make_unique<CTDoc>();
    copy->SetIncomingJob();
    copy->SetMeasurementsCopy();
    copy->m_nUnits = m_nUnits;
    copy->m_bTemperatureCelsius = m_bTemperatureCelsius;
    for (unsigned long i = 0; i < m_pCollections->GetSize(); ++i) {
        const Collection& source = (*m_pCollections)[i];
        auto* collection = new Collection;
        collection->SetName(source.GetName());
        copy->m_pCollections->AddCollection(collection);
        CopyRecord(source.GetInstruments(), *this, collection->GetInstruments(), *copy);
    }
    copy->m_pCollections->SetActiveCollection(m_pCollections->GetActiveCollectionRef());
    copy->m_pCollectionFolders->CopyFrom(*m_pCollectionFolders);
    BlobRef world;
    copy->AddNamedFrame(world, Transform(), "WORLD");
    copy->ApplyWorkingFrame(world);
    // A new job's frame sizes are in inches (unit code 4).
    if (copy->m_nUnits != 4) {
        const double factor = copy->InchesToUnitsFactor();
        copy->m_frameAxisLengths.Scale(factor);
        if (Blob* frame = copy->GetWorkingFrameObject())
            frame->Scale(factor);
    }
    return copy.release();
}

bool CTDoc::DeleteMeasurementsCopy(CTDoc*& copy)
{
    if (!copy)
        return false;
    delete copy;
    copy = nullptr;
    return true;
}

int CTDoc::BackupNow()
{
    ProgramServices* program = ProgramServices::Get();
    int quiet = 0;
    return program && program->GetBackups().CreateRestorePoint(BKWLang.Get(""), quiet) ? 1 : 0;
}
