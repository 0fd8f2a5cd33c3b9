#pragma once
// A collection's relationships in list order; a relationship's position is its relationship index.
#include "document/database/RelationshipIndex.h"
#include "olmarek/BKWObArray.h"
#include "relationships/Relationship.h"
#include "reports/outputs/html/WebBuild.h"

#include <functional>
#include <vector>

class CWnd;
class Collection;
class CTView;
class DRelReport;
class FitDOFOpts;
class Transform;
class InstrumentRef;
class MeasurementRef;
class PointToObjectRel;
class PointToPointRel;
class FrameToFrameRel;
class GroupToGroupRel;
class ObjectToObjectDirectionRel;
class PointsToObjectsRel;

class RelationshipWrapper : public CObject
{
    DECLARE_SERIAL(RelationshipWrapper)
public:
    RelationshipWrapper() = default;
    ~RelationshipWrapper() override { Clear(); }
    RelationshipWrapper(const RelationshipWrapper&) = delete;
    RelationshipWrapper& operator=(const RelationshipWrapper&) = delete;

    // Version byte 0, then the relationships with their class identity.
    void Serialize(CArchive& ar) override;

    void SetCollection(Collection* collection) { m_collection = collection; }
    Collection* GetCollection() const { return m_collection; }

    int GetCount() const { return int(m_relationships.GetSize()); }
    // Throws CInvalidArgException for an index outside the list.
    Relationship* GetAt(int index) const;
    // The shown relationships of one kind, in list order.
    template <class Kind> std::vector<Kind*> ShownOfKind() const
    {
        std::vector<Kind*> found;
        for (int i = 0; i < GetCount(); ++i) {
            if (auto* relationship = dynamic_cast<Kind*>(GetAt(i)); relationship && relationship->IsShown())
                found.push_back(relationship);
        }
        return found;
    }
    // Takes ownership; returns the new relationship's index.
    int AddRelationship(Relationship* relationship);
    bool FindByName(const CString& name, int& found) const;
    bool Find(const Relationship* relationship, int& found) const;
    // -1 when the relationship is not in the list.
    int IndexOf(const Relationship* relationship) const;
    // Deletes the relationship when it is in the list; the later ones move down.
    void RemoveRelationship(Relationship* relationship);
    // Takes the relationship out of the list without deleting it; false when it is not listed.
    bool TakeOut(Relationship* relationship);
    // Appends every relationship, in order, to the target list; this list is left empty.
    void TransferAllTo(RelationshipWrapper& target);
    // Closes the report windows and deletes every relationship.
    void Clear();
    bool HasShownPointToPoint() const;

    // The HTML relationship report through the list's own writer. Mark mode of out-of-tolerance
    // values: 0 coloured cell, 1 unmarked, 2 "[ value ]". Only shown relationships are written.
    WebBuild& GetHtmlWriter() { return m_html; }
    void SetHtmlMarkMode(int mode) { m_html.SetHighlightMode(mode); }
    int GetHtmlMarkMode() const { return m_html.GetHighlightMode(); }
    // The title and every section into the file; false after telling the operator that the file
    // cannot be opened or written (with why).
    bool WriteHtmlReport(const CString& path, int markMode);
    // The sections write into the output attached to the writer; nothing for a kind with no shown
    // relationship.
    void WritePointToPointSection();
    void WriteGroupSections();
    void WritePointToObjectSection();
    void WritePointsToObjectsSections();
    void WriteFrameToFrameSections();
    void WriteDirectionSection();
    CString MakeUniqueName(const CString& base, bool increment) const;
    void RelinkAfterLoad();
    void SetAllShown(bool shown);
    void ScaleAll(double factor);
    // Each relationship's own drawing in the view's scene.
    void DrawAll(CTView* view);
    void SetAllIncludedInFit(bool included);
    // Evaluates every relationship whose working data are prepared.
    void EvaluatePrepared();
    // New fit weights for the relationships included in fits: equal weight per equation and,
    // when byTolerance is set, per tolerance width.
    void NormalizeFitWeights(bool byTolerance);
    // The modal relationship fitting dialog over the objects and instruments on this list, with the
    // options' freedoms when given; true on OK, with the resulting transform when asked for. An
    // empty selection is refused with a message.
    bool RunFitDialog(const BKWObArray<BlobRef>& objects, const BKWObArray<InstrumentRef>& instruments,
                               const FitDOFOpts* options = nullptr, Transform* result = nullptr);
    void CopySettingsToAll(Relationship* source);
    // A new relationship report window on the list, shown; nothing without a current 3-D view.
    void OpenReportWindow();
    // Closes every report window of the list; nothing without a current 3-D view.
    void CloseReportWindows();
    // Asks every open relationship report window to rebuild its contents.
    void RefreshReportWindows();
    bool HasOpenReportWindows() const { return !m_reportWindows.empty(); }
    int GetReportWindowCount() const { return int(m_reportWindows.size()); }
    DRelReport* GetReportWindow(int index) const { return m_reportWindows.at(std::size_t(index)); }
    // Called by a report window when it is destroyed.
    void ForgetReportWindow(CWnd* window);

    // Reference upkeep, passed to every relationship in list order.
    void OnCollectionDeleted(const CollectionRef& removed);
    void OnObjectDeleted(const BlobRef& removed);
    void OnTargetDeleted(const TargetRemoval& removed);
    void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    void RemapReferences(MergeHelper& tables);
    void OnObjectChanged(const BlobRef& changed);
    void OnTargetChanged(const TargetRef& changed);
    // Relationships refer to no instrument or measurement: these change nothing.
    void OnInstrumentDeleted(const InstrumentRef&) {}
    void OnInstrumentMoved(const InstrumentRef&, const InstrumentRef&) {}
    void OnMeasurementDeleted(const MeasurementRef&) {}

private:
    void DestroyReportWindows();
    // The open report windows that say they depend on what left the job are closed.
    void CloseReportWindowsWhere(const std::function<bool(DRelReport&)>& closes);
    // A member row of a group takes the group's tolerance when its own has nothing set.
    void WritePointToPointRow(PointToPointRel& relationship, GroupToGroupRel* group = nullptr);
    void WriteGroupSection(GroupToGroupRel& group);
    void WritePointToObjectRow(PointToObjectRel& relationship);
    void WritePointsToObjectsSummaryRow(PointsToObjectsRel& relationship);
    void WritePointDeviationsSection(PointsToObjectsRel& relationship);
    void WriteFrameToFrameSection(FrameToFrameRel& relationship);
    void WriteDirectionRow(ObjectToObjectDirectionRel& relationship);
    template <class Fn> void ForEach(Fn fn)
    {
        for (unsigned long i = 0; i < m_relationships.GetSize(); ++i)
            fn(*m_relationships.GetAt(i));
    }

    // Adding, removing and taking out are changes to the job.
    void MarkJobChanged() const;

    BKWObArray<Relationship> m_relationships;
    // The relationship report windows open on this list (not owned).
    std::vector<DRelReport*> m_reportWindows;

    WebBuild m_html;
    // The border width and cell padding of every table of the HTML report.
    int m_tableBorder = 1;
    int m_tableCellPadding = 2;
    Collection* m_collection = nullptr;
};
