// CTDoc: the working frame, the conversions between world and frame coordinates, and named frames.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/measuring/WatchItemNotices.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/VXTreeBase.h"
#include "instruments/WatchItem.h"
#include "objects/Container.h"
#include "objects/DynamicDialogUpdate.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
// The body of the selection mode that picks the working frame.
const bool g_pickWorkingFrameRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditPickWorkingFrame",
                              [](SelectionBodyCall& call) { call.doc.SetWorkingFrameFromSelection(); });
    return true;
}();

// The frame the reference designates, or null.
Frame* ResolveFrame(const CollectionArray& database, const CollectionRef& reference)
{
    const auto* blob = dynamic_cast<const BlobRef*>(&reference);
    if (!blob || !database.IsValidBlobRef(*blob))
        return nullptr;
    return DYNAMIC_DOWNCAST(Frame, database.GetBlob(*blob));
}
} // namespace

void CTDoc::ToWorking(const Vector& world, Vector& working) const
{
    working = m_workingTransformInverse.Multiply(world);
}

void CTDoc::ToWorkingRot(const Vector& world, Vector& working) const
{
    working = m_workingTransformInverse.MultiplyRot(world);
}

void CTDoc::FromWorking(const Vector& working, Vector& world) const
{
    world = m_workingTransform.Multiply(working);
}

void CTDoc::FromWorkingRot(const Vector& working, Vector& world) const
{
    world = m_workingTransform.MultiplyRot(working);
}

void CTDoc::ToWorkingTransform(const Transform& world, Transform& working) const
{
    working.Multiply(m_workingTransformInverse, world);
}

void CTDoc::FromWorkingTransform(const Transform& working, Transform& world) const
{
    world.Multiply(m_workingTransform, working);
}

void CTDoc::GetMotionInWorkingFrame(const Transform& motion, Vector& translation, Vector& rotation) const
{
    double totalAngle;
    m_workingTransform.ReportMotionComponentsInThisFrame(Transform(), motion, translation, rotation, totalAngle);
}

bool CTDoc::ToFrame(const Vector& world, Vector& local, const CollectionRef& frame) const
{
    const Frame* object = ResolveFrame(*m_pCollections, frame);
    if (!object)
        return false;
    local = object->GetTransform().GetInverse().Multiply(world);
    return true;
}

bool CTDoc::ToFrameRot(const Vector& world, Vector& local, const CollectionRef& frame) const
{
    const Frame* object = ResolveFrame(*m_pCollections, frame);
    if (!object)
        return false;
    local = object->GetTransform().GetInverse().MultiplyRot(world);
    return true;
}

bool CTDoc::GetMotionInFrame(const Transform& motion, const CollectionRef& frame, Vector& translation,
                             Vector& rotation) const
{
    const Frame* object = ResolveFrame(*m_pCollections, frame);
    if (!object)
        return false;
    double totalAngle;
    object->GetTransform().ReportMotionComponentsInThisFrame(Transform(), motion, translation, rotation, totalAngle);
    return true;
}

bool CTDoc::ToFrameTransform(const Transform& world, Transform& local, const CollectionRef& frame) const
{
    const Frame* object = ResolveFrame(*m_pCollections, frame);
    if (!object)
        return false;
    local.Multiply(object->GetTransform().GetInverse(), world);
    return true;
}

Blob* CTDoc::GetWorkingFrameObject() const
{
    return m_pCollections->IsValidBlobRef(*m_pWorkingFrameRef) ? m_pCollections->GetBlob(*m_pWorkingFrameRef) : nullptr;
}

bool CTDoc::ApplyWorkingFrame(const BlobRef& frame)
{
    Frame* object = ResolveFrame(*m_pCollections, frame);
    if (!object)
        return false;
    m_workingTransform = object->GetTransform();
    if (object->IsLeftHanded())
        m_workingTransform.MakeMatrixLeftHanded();
    m_bWorkingLeftHanded = object->IsLeftHanded() ? 1 : 0;
    m_strWorkingFrameName = object->GetFullName();
    if (frame != *m_pWorkingFrameRef) {
        CString text;
        text.Format("%s %s", BKWLang.Get("Working Frame Set to"), m_strWorkingFrameName);
        if (m_bWorkingLeftHanded)
            text += " (LEFT-HANDED)";
        AddLogEntry(text, LogEntry::eReferenceChange);
    }
    *m_pWorkingFrameRef = frame;
    m_workingTransformInverse = m_workingTransform.GetInverse();
    return true;
}

bool CTDoc::SetWorkingFrame(const BlobRef& frame)
{
    if (!ApplyWorkingFrame(frame))
        return false;
    RefreshAfterWorkingFrameChange();
    return true;
}

void CTDoc::RefreshAfterWorkingFrameChange()
{
    RefreshMainFrameCaption(false);
    // Category folders whose children show working-frame values list them again.
    if (VXTreeBase* tree = VXTreeBase::GetJobTree())
        tree->RefreshFolders();
    // Watches, point groups, dialogs and quick reports show values in the working frame; linked
    // instruments are told the new frame.
    ForEachWatchItem(*this, [](WatchItem& item) { item.Refresh(); });
    SendBaseAndWorkingToAllInstruments();
    Container::RefreshAllGroups();
    UpdateOpenObjectDialogs();
    RefreshQuickReports(true);
}

void CTDoc::SetWorkingFrameFromSelection()
{
    const CollectionRef* picked = m_pSelection->GetSelectedCount() > 0 ? m_pSelection->GetSelectedRef(0) : nullptr;
    const auto* frame = dynamic_cast<const BlobRef*>(picked);
    if (!frame || !SetWorkingFrame(*frame)) {
        AfxMessageBox(BKWLang.Get("Could not set the working frame!"), MB_OK);
        return;
    }
    UpdateTreeAndView();
}

void CTDoc::GetFrameNames(CStringArray& names) const
{
    names.RemoveAll();
    Collection* collection = m_pCollections->GetActiveCollection();
    if (!collection)
        return;
    const CollectionBlobs& objects = collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (const Blob* object = objects.GetAt(BlobIndex(int(i))); object->IsKindOf(RUNTIME_CLASS(Frame)))
            names.Add(object->GetName());
}

BlobRef& CTDoc::AddNamedFrame(BlobRef& added, const Transform& transform, const CString& name)
{
    auto frame = std::make_unique<Frame>();
    frame->SetTransform(transform);
    frame->SetName(name);
    frame->GetColor() = m_pWorkingColor->GetNewObjectColor();
    Frame& object = *frame;
    m_pCollections->GetActiveCollection()->GetBlobs().Add(frame.release());
    object.UpdateGeometry();
    added = object.GetRef();
    return added;
}

void CTDoc::ReplaceRemovedWorkingFrame()
{
    m_pWorkingFrameRef->Invalidate();
    if (!m_pCollections->GetActiveCollection())
        return;
    BlobRef frame;
    AddNamedFrame(frame, Transform(), "Default WORLD");
    SetWorkingFrame(frame);
}
