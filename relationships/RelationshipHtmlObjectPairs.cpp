// RelationshipWrapper: the HTML report sections of the frame-to-frame and direction relationships.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"

#include <vector>

namespace
{
constexpr int kPairTableBorder = 1;
constexpr int kPairCellPadding = 2;
constexpr int kPairLeft = 1;
constexpr int kPairRight = 2;
constexpr int kPairBold = 1;

CStringArray PairHeadings(std::initializer_list<const char*> titles)
{
    CStringArray headings;
    for (const char* title : titles)
        headings.Add(BKWLang.Get(title));
    return headings;
}

template <class Kind> std::vector<Kind*> ShownPairsOfKind(const RelationshipWrapper& list)
{
    std::vector<Kind*> found;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (auto* relationship = dynamic_cast<Kind*>(list.GetAt(i)); relationship && relationship->IsShown())
            found.push_back(relationship);
    }
    return found;
}
} // namespace

void RelationshipWrapper::WriteFrameToFrameSections()
{
    for (FrameToFrameRel* relationship : ShownPairsOfKind<FrameToFrameRel>(*this))
        WriteFrameToFrameSection(*relationship);
}

void RelationshipWrapper::WriteFrameToFrameSection(FrameToFrameRel& relationship)
{
    CString title;
    title.Format("%s  %s   ....%s %s", BKWLang.Get("Frame To Frame Relationship  -").GetString(),
                 relationship.GetName().GetString(), BKWLang.Get("expressed in").GetString(),
                 relationship.GetReportingFrameName().GetString());
    m_html.BeginTable(title, kPairTableBorder, kPairCellPadding);
    m_html.WriteHeaderRow(PairHeadings(
        {"Component", "FA X/r", "FA Y/p", "FA Z/y", "FB X/r", "FB Y/p", "FB Z/y", "Dx", "Dy", "Dz", "Dev/Ang"}));
    // A frame that no longer resolves leaves the table without rows.
    const CTDoc* doc = relationship.GetDocument();
    if (!doc || !relationship.Resolves(relationship.GetFirstRef()) ||
        !relationship.Resolves(relationship.GetSecondRef())) {
        m_html.EndTable();
        return;
    }
    Transform a, b, reporting;
    relationship.GetFirstObject()->CopyTransformTo(a);
    relationship.GetSecondObject()->CopyTransformTo(b);
    const FrameOfReferenceWrapper& frame = relationship.GetReportingFrame();
    frame.GetTransform(*doc, reporting);
    Vector translation, rotation;
    double totalAngle = 0.0;
    reporting.ReportMotionComponentsInThisFrame(a, b, translation, rotation, totalAngle);
    Transform motion;
    motion.SetTranslationRotation(translation, rotation);
    Transform aInFrame, bInFrame;
    frame.TransformToFrame(*doc, a, aInFrame);
    frame.TransformToFrame(*doc, b, bInFrame);
    Vector orientationA, orientationB, axis;
    aInFrame.GetRotation(orientationA);
    bInFrame.GetRotation(orientationB);
    double motionAngle = 0.0;
    motion.GetRotation(axis, motionAngle);
    int flags[5];
    double excesses[5];
    relationship.GetTolerance().Check(motion, flags, excesses);

    m_html.BeginRow();
    m_html.WriteTextCell(BKWLang.Get("Position (xyz)"), kPairLeft, kPairBold, 0, 0);
    m_html.WriteVectorCells(aInFrame.GetTranslation(), kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(bInFrame.GetTranslation(), kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(translation, kPairRight, kPairBold, 0, flags[0], flags[1], flags[2]);
    m_html.WriteDoubleCell(translation.Length(), kPairRight, kPairBold, 0, flags[3] || flags[4]);
    m_html.EndRow();
    m_html.BeginRow();
    m_html.WriteTextCell(BKWLang.Get("Orientation(rpy)"), kPairLeft, kPairBold, 0, 0);
    m_html.WriteVectorCells(orientationA, kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(orientationB, kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(rotation, kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteDoubleCell(motionAngle, kPairRight, kPairBold, 0, 0);
    m_html.EndRow();
    m_html.EndTable();
}

void RelationshipWrapper::WriteDirectionSection()
{
    const std::vector<ObjectToObjectDirectionRel*> shown = ShownPairsOfKind<ObjectToObjectDirectionRel>(*this);
    if (shown.empty())
        return;
    m_html.BeginTable(BKWLang.Get("Object To Object Direction Relationships"), kPairTableBorder, kPairCellPadding);
    m_html.WriteHeaderRow(PairHeadings({"Relationship Name", "Angle", "Distance"}));
    for (ObjectToObjectDirectionRel* relationship : shown)
        WriteDirectionRow(*relationship);
    m_html.EndTable();
}

void RelationshipWrapper::WriteDirectionRow(ObjectToObjectDirectionRel& relationship)
{
    const CTDoc* doc = relationship.GetDocument();
    CString angle;
    angle.Format("%.*f %s", doc ? doc->m_nDecimalPlaces : 4, AdjustDoubleForRounding(relationship.GetAngle()),
                 BKWLang.Get(" degrees").GetString());
    m_html.BeginRow();
    m_html.WriteTextCell(relationship.GetName(), kPairLeft, kPairBold, 0, 0);
    m_html.WriteTextCell(angle, kPairRight, kPairBold, 0, relationship.GetAngleTolerance().IsOutside(relationship.GetAngle()));
    m_html.WriteDoubleCell(relationship.GetDistance(), kPairRight, kPairBold, 0,
                           relationship.GetDistanceTolerance().IsOutside(relationship.GetDistance()));
    m_html.EndRow();
}
