#include "instruments/devices/robot/VXRobotWrapper.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/devices/robot/DCalibration.h"
#include "instruments/devices/robot/DVXRobotWrapper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
const bool g_robotBodiesRegistered = [] {
    SelectionBodies::Register("VXRobotWrapper::OnSelectToolReferenceFrame", [](SelectionBodyCall& call) {
        CTDoc& doc = call.doc;
        const SelectionWrapper& picks = *doc.m_pSelection;
        const BlobRef* frame = picks.GetSelectedCount() > 1 ? picks.GetSelectedBlobRef(0) : nullptr;
        const BlobRef* group = picks.GetSelectedCount() > 1 ? picks.GetSelectedBlobRef(1) : nullptr;
        if (frame && group)
            doc.GetRobotWrapper().SetToolPointsFromGroup(*frame, BlobRef(*group));
    });
    SelectionBodies::Register("VXRobotWrapper::OnSelectToolMeasurementPointGroups", [](SelectionBodyCall& call) {
        CTDoc& doc = call.doc;
        const SelectionWrapper& picks = *doc.m_pSelection;
        std::vector<BlobRef> groups;
        for (int i = 0; i < picks.GetSelectedCount(); ++i)
            if (const BlobRef* group = picks.GetSelectedBlobRef(i))
                groups.emplace_back(*group);
        doc.GetRobotWrapper().SetMeasurementsFromGroups(groups);
    });
    return true;
}();
} // namespace

VXRobotWrapper::VXRobotWrapper() : m_robot(std::make_unique<Rob>())
{
    m_calibration = std::make_unique<VXRobotCalibration>(*this, *m_robot);
}

VXRobotWrapper::~VXRobotWrapper()
{
    m_calibrationDialogTracker.CloseDialog();
    m_dialogTracker.CloseDialog();
}

void VXRobotWrapper::ResetRobot()
{
    m_robot->BuildDefault(m_document ? m_document->InchesToUnitsFactor() : 1.0);
}

void VXRobotWrapper::ShowDialog()
{
    if (m_dialogTracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new DVXRobotWrapper(*this);
    DlgFontCode::PreModelessWithFont(dialog, DVXRobotWrapper::IDD);
    dialog->ShowWindow(SW_SHOW);
}

void VXRobotWrapper::ShowCalibrationDialog()
{
    if (m_calibrationDialogTracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new DCalibration(m_calibration->GetCalibration(), &m_calibrationDialogTracker);
    DlgFontCode::PreModelessWithFont(dialog, DCalibration::IDD);
    dialog->ShowWindow(SW_SHOW);
}

bool VXRobotWrapper::IsDialogOpen() const
{
    return m_dialogTracker.IsPopped() != FALSE;
}

void VXRobotWrapper::EditRobot()
{
    m_robot->EditProperties();
    if (m_document)
        m_document->UpdateView();
}

void VXRobotWrapper::Draw(CTView& view)
{
    if (IsDialogOpen())
        DrawRobot(view);
}

void VXRobotWrapper::GetExtents(const Transform& view, Vector& minimum, Vector& maximum)
{
    if (!IsDialogOpen())
        return;
    for (int i = 0; i + 1 < m_robot->GetEntityCount(); ++i) {
        const Vector origin = view * m_robot->GetEntity(i)->GetChainTransform().GetTranslation();
        minimum.SetMin(origin);
        maximum.SetMax(origin);
    }
}

void VXRobotWrapper::StartToolPointSelection()
{
    if (!m_document)
        return;
    ViewHint::SelectionStart start(SelectionMode::VXRobotSelectToolReferenceFrame, nullptr);
    m_document->UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void VXRobotWrapper::StartMeasurementSelection()
{
    if (!m_document)
        return;
    ViewHint::SelectionStart start(SelectionMode::VXRobotSelectToolMeasurementPointGroups, nullptr);
    m_document->UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void VXRobotWrapper::SetToolPointsFromGroup(const BlobRef& frame, const BlobRef& pointGroup)
{
    if (!m_document)
        return;
    CollectionArray& database = m_document->GetDatabase();
    const Blob* frameObject = database.GetBlob(frame);
    const Container* group = database.GetTargetGroup(pointGroup);
    if (!frameObject || !group)
        return;
    const Transform toFrame = frameObject->GetTransform().GetInverse();
    VectorNamedArray points;
    const ContainerTargetArray& targets = group->GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        points.Add(targets[i].GetName(), toFrame * *targets[i].GetPosition());
    m_calibration->SetToolReferencePoints(points);
    m_document->UpdateView();
}

void VXRobotWrapper::SetMeasurementsFromGroups(const std::vector<BlobRef>& pointGroups)
{
    if (!m_document)
        return;
    CollectionArray& database = m_document->GetDatabase();
    VectorNamedArray points;
    for (const BlobRef& reference : pointGroups) {
        const Container* group = database.GetTargetGroup(reference);
        if (!group)
            continue;
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i) {
            CString name;
            name.Format("%s::%s", group->GetName().GetString(), targets[i].GetName().GetString());
            points.Add(name, *targets[i].GetPosition());
        }
    }
    m_calibration->SetMeasurements(points);
}
