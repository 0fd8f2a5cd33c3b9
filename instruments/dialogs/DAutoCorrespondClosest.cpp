#include "instruments/dialogs/DAutoCorrespondClosest.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// A nominal this far away or farther is never the closest.
constexpr double kFarthest = 1000000.0;

const platform::DialogRegistration autoCorrespondClosestDialog([] {
    return platform::DialogTemplate(DAutoCorrespondClosest::IDD, "Auto Correspond Measurement to Closest Nominal Point",
                                    CRect(0, 0, 330, 260))
        .Static(-1, "Instrument:")
        .Static(IDC_ACC_INSTRUMENT, "")
        .Static(IDC_ACC_REFERENCE, "")
        .Group("Group To Contain Measured Points")
        .Edit(IDC_ACC_GROUP_NAME)
        .Button(IDC_ACC_APPLY, "Apply")
        .EndGroup()
        .ListView(IDC_ACC_POINTS, 0x1 /* report */, CRect(7, 70, 320, 200))
        .Static(IDC_ACC_AVERAGE, "")
        .Static(IDC_ACC_MAXIMUM, "")
        .DefButton(IDOK, "Finished -- Create Vector Group Report")
        .Button(IDCANCEL, "Finished");
});
} // namespace

DAutoCorrespondClosest::DAutoCorrespondClosest(CTDoc& document, Instrument& instrument, const BlobRef& nominals,
                                               const CollectionRef* collection)
    : CDialog(IDD), m_document(document), m_instrument(instrument), m_nominals(nominals),
      m_deviations(std::make_unique<VectorContainer>())
{
    if (collection)
        m_collection = *collection;
    MapCommand(IDC_ACC_APPLY, &DAutoCorrespondClosest::OnApply);
}

DAutoCorrespondClosest::~DAutoCorrespondClosest() = default;

void DAutoCorrespondClosest::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ACC_POINTS, m_list);
    DDX_Text(dx, IDC_ACC_INSTRUMENT, m_instrumentText);
    DDX_Text(dx, IDC_ACC_REFERENCE, m_referenceText);
    DDX_Text(dx, IDC_ACC_GROUP_NAME, m_groupName);
    DDX_Text(dx, IDC_ACC_AVERAGE, m_averageText);
    DDX_Text(dx, IDC_ACC_MAXIMUM, m_maximumText);
}

BOOL DAutoCorrespondClosest::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_instrumentText = m_instrument.GetName();
    Container* nominals = GetNominals();
    m_referenceText.Format("%s %s", BKWLang.Get("Reference established by group:").GetString(),
                           nominals ? nominals->GetName().GetString() : "");
    UpdateData(FALSE);

    m_list.InsertDeviationColumns(BKWLang.Get("Auto Correlate to Nominals"), this);
    RefreshList();
    return TRUE;
}

Collection* DAutoCorrespondClosest::GetCollection() const
{
    CollectionArray& database = m_document.GetDatabase();
    return m_collection.IsValid() ? database.GetCollection(m_collection) : database.GetActiveCollection();
}

Container* DAutoCorrespondClosest::GetNominals() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidGroupRef(m_nominals) ? database.GetTargetGroup(m_nominals) : nullptr;
}

bool DAutoCorrespondClosest::CorrespondToClosest(Measurement& record)
{
    Vector measured;
    const Container* nominals = GetNominals();
    if (!nominals || !m_instrument.PointAtTargetShot(record, measured))
        return false;
    double best = kFarthest;
    const Target* closest = nullptr;
    const ContainerTargetArray& points = nominals->GetTargets();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* point = points.BKWObArray<Target>::GetAt(i);
        if (!point)
            continue;
        const double distance = point->GetPosition()->Distance(measured);
        if (distance < best) {
            best = distance;
            closest = point;
        }
    }
    if (!closest)
        return false;
    record.SetNames(record.GetCollectionName(), m_groupName, closest->GetName());
    return true;
}

void DAutoCorrespondClosest::RefreshList()
{
    m_deviations->RemoveAllVectors();
    const Container* actuals = nullptr;
    Collection* collection = GetCollection();
    BlobIndex found;
    if (collection && collection->GetBlobs().FindGroup(m_groupName, found))
        actuals = dynamic_cast<const Container*>(collection->GetBlobs().GetAt(found));
    const DeviationTotals totals =
        m_list.FillDeviations(m_document, GetNominals(), actuals, [this](const Target& nominal, const Vector& deviation) {
            m_deviations->AddVector(new GVector(nominal.GetName(), *nominal.GetPosition(), deviation));
        });
    m_matched = totals.matched;
    totals.Texts(m_averageText, m_maximumText);
    UpdateData(FALSE);
}

void DAutoCorrespondClosest::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(point))
        return;
    const Blob* group = database.GetBlob(point);
    const Target* target = database.GetTarget(point);
    if (CollectionRef(point) != database.GetActiveCollectionRef() || !group || !target ||
        !StringHelper::NameCompare(group->GetName(), m_groupName))
        return;
    const CString name = target->GetName();
    RefreshList();
    const Container* nominals = GetNominals();
    TargetIndex index;
    if (!nominals || !nominals->GetTargets().FindTarget(name, index))
        return;
    m_list.SelectRow(index.GetIndex() + 1);
}

void DAutoCorrespondClosest::OnApply()
{
    UpdateData(TRUE);
    RefreshList();
}

void DAutoCorrespondClosest::Finish()
{
    m_result.SetStatus(MPResult::kSuccessful);
    m_result.SetStepIndex(m_resultTag);
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

void DAutoCorrespondClosest::OnOK()
{
    Collection* collection = GetCollection();
    const Container* nominals = GetNominals();
    if (collection) {
        CString name;
        name.Format("AutoCor: %s", nominals ? nominals->GetName().GetString() : "");
        m_deviations->SetName(collection->GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(VectorContainer), TRUE));
        m_deviations->GetColor() = m_document.m_pWorkingColor->GetNewObjectColor();
        VectorContainer* kept = m_deviations.release();
        collection->GetBlobs().Add(kept);
        kept->UpdateGeometry();
        m_document.UpdateTreeAndView();
    }
    Finish();
}

void DAutoCorrespondClosest::OnCancel()
{
    Finish();
}

void DAutoCorrespondClosest::OnDestroy()
{
    if (m_instrument.GetAutoCorrespondDialog() == this)
        m_instrument.SetAutoCorrespondDialog(nullptr);
    CDialog::OnDestroy();
}

void DAutoCorrespondClosest::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
