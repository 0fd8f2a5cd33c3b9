/*
 * Fills an HTML report template with the contents of one collection. Build first calls Prepare,
 * which gathers the facts about the file and the computer, and then each token reaches WriteToken,
 * which picks the section writer, while TestCondition answers from the options. The section
 * writers walk the collection's objects, convert coordinates to the document's working frame when
 * there is a document, and write rows through the table methods of WebBuild. SetOptions has to be
 * called before Build, or conditions fail and the geometry sections stay out. Long loops watch
 * StopNow and still close the elements they opened.
 */
#include "reports/outputs/html/WebFullReport.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/measuring/CollectionInstruments.h"
#include "fitting/FitReportItem.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/outputs/html/WebReportOptions.h"
#include "surfacing/Cloud.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <map>

namespace
{
// The English text is the lookup key, so changing a literal passed here also changes which
// translation is found. The result is not escaped.
CString T(const char* text)
{
    return BKWLang.Get(text);
}

// Gives the time in the computer's own time zone. localtime_r fills a local structure, so no
// static buffer is shared with other callers.
CString FileTime(time_t when)
{
    char text[128];
    std::tm local{};
    localtime_r(&when, &local);
    std::strftime(text, sizeof text, "%A, %B %d, %Y      %H:%M", &local);
    return text;
}

// The tokens of the geometry tables and object counts with their classes.
struct ClassToken {
    const char* token;
    const CRuntimeClass* kind;
    bool table;
};

// WriteToken searches this table last and ignores case. A class added here also needs its headings
// in WriteGeometryTable and a branch in WriteObjectRows, or its table stays without headings or
// rows. Classes of which only a count is reported are handled by name in WriteToken.
const ClassToken kClassTokens[] = {
    {"Frames", RUNTIME_CLASS(Frame), true},       {"Lines", RUNTIME_CLASS(Line), true},
    {"Planes", RUNTIME_CLASS(Plane), true},       {"Circles", RUNTIME_CLASS(Circle), true},
    {"Ellipses", RUNTIME_CLASS(Ellips), true},    {"Cylinders", RUNTIME_CLASS(Cylinder), true},
    {"Spheres", RUNTIME_CLASS(Ball), true},       {"Cones", RUNTIME_CLASS(Cone), true},
    {"Paraboloids", RUNTIME_CLASS(Paraboloid), true},
};
} // namespace

// The collection is not owned and must outlive the report. GetDoc accepts null, but the writers
// that read the collection's objects need a real one.
WebFullReport::WebFullReport(Collection* collection) : m_pCollection(collection) {}

// Keeps the pointer, so the options must not be null and must live until the report is built.
// Decimals and table borders are copied now, while the include flags and the list limit are read
// during the build; a later change to the options affects only those.
void WebFullReport::SetOptions(const WebReportOptions* options)
{
    m_pOptions = options;
    m_nDecimals = PrintableDecimals(options->m_nDecimals);
    m_nBorder = options->m_bShowGridlines ? 1 : 0;
    m_nInnerMargin = options->m_bShowGridlines ? 2 : 1;
}

// Null when a link on the way from collection to document is missing. The writers then leave
// coordinates as they are stored instead of converting them.
CTDoc* WebFullReport::GetDoc() const
{
    CollectionArray* database = m_pCollection ? m_pCollection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

// Unlike BeginTable it writes no heading, as the callers put their own in front, and it returns
// the mark-up instead of writing it. The caller must also close the table. Gridlines give border 1
// and padding 2, otherwise 0 and 1.
CString WebFullReport::TableStart() const
{
    CString markup;
    markup.Format("<table border=\"%d\" cellpadding=\"%d\">\n", m_nBorder, m_nInnerMargin);
    return markup;
}

// Runs once, before the first template line is read, so that the tokens for file and computer only
// have to write stored texts.
void WebFullReport::Prepare()
{
    CTDoc* doc = GetDoc();
    m_strFilePath = doc ? doc->GetPathName() : CString();
    m_strFileTitle = doc ? doc->GetTitle() : CString();
    struct statx status {};
    // A document without a path and a file that statx cannot read both end up as "Unsaved". statx
    // is used because plain stat does not report a creation time.
    if (!m_strFilePath.IsEmpty() &&
        statx(AT_FDCWD, m_strFilePath, 0, STATX_BTIME | STATX_MTIME | STATX_CTIME, &status) == 0) {
        // A file system that keeps no creation time gives the last status change in its place.
        const bool born = (status.stx_mask & STATX_BTIME) != 0;
        m_strFileCreated = FileTime(time_t(born ? status.stx_btime.tv_sec : status.stx_ctime.tv_sec));
        m_strFileModified = FileTime(time_t(status.stx_mtime.tv_sec));
    } else {
        m_strFileCreated = "Unsaved";
        m_strFileModified = "Unsaved";
    }
    // One byte less than the zeroed buffer is offered, so the name stays terminated even if it is
    // cut short. A failed call or an empty name gives the placeholder.
    char host[256] = {};
    CString name = gethostname(host, sizeof host - 1) == 0 && host[0] ? CString(host) : CString("<unknown>");
    m_strComputer.Format("%s   (%s)", static_cast<const char*>(name), static_cast<const char*>(GetMyIP()));
}

// Without options, and for a name not listed here, the condition is false and its template text is
// skipped. Case is ignored here but not in the search for the end marker, so "@[?includepoints]"
// has to be closed by "@[*includepoints]" in the same spelling.
int WebFullReport::TestCondition(const CString& name)
{
    if (!m_pOptions)
        return 0;
    if (name.CompareNoCase("IncludePoints") == 0)
        return m_pOptions->m_bIncludePoints;
    if (name.CompareNoCase("IncludeInstruments") == 0)
        return m_pOptions->m_bIncludeInstruments;
    if (name.CompareNoCase("IncludeFitQuery") == 0)
        return m_pOptions->m_bIncludeFitQuery;
    if (name.CompareNoCase("IncludeGroupCompare") == 0)
        return m_pOptions->m_bIncludeGroupComparison;
    return 0;
}

// Names are compared without case. A name that matches nothing writes nothing, so an unknown token
// simply disappears from the report. Texts that need the document come out empty when there is
// none.
int WebFullReport::WriteToken(const CString& name)
{
    CTDoc* doc = GetDoc();
    auto is = [&name](const char* token) { return name.CompareNoCase(token) == 0; };
    if (is("FilePath"))
        WriteText(m_strFilePath);
    else if (is("FileTitle"))
        WriteText(m_strFileTitle);
    else if (is("FileCreated"))
        WriteText(m_strFileCreated);
    else if (is("FileModified"))
        WriteText(m_strFileModified);
    else if (is("Computer"))
        WriteText(m_strComputer);
    else if (is("VXVersion"))
        WriteText(GetTheApp() ? GetTheApp()->GetVersion() : CString());
    else if (is("WorkingFrame"))
        WriteText(doc ? doc->m_strWorkingFrameName : CString());
    else if (is("Points"))
        WritePoints();
    else if (is("Instruments"))
        WriteInstruments();
    else if (is("B-Splines"))
        WriteObjectCount(RUNTIME_CLASS(BSCurve));
    else if (is("Surfaces"))
        WriteObjectCount(RUNTIME_CLASS(TrimmedSurf));
    else if (is("Point Clouds"))
        WriteObjectCount(RUNTIME_CLASS(Cloud));
    else if (is("Vector Groups"))
        WriteVectorGroups();
    else if (is("Relationships"))
        WriteRelationships();
    else if (is("Contents"))
        WriteContents();
    else if (is("FitQuery"))
        WriteFitQueryResults();
    else if (is("UnitsLength"))
        WriteText(doc ? doc->GetUnitsLabel() : CString());
    else if (is("UnitsAngle"))
        Write("Degrees");
    else {
        // Reached only when no name above matched; the tokens here all lead to a geometry table.
        for (const ClassToken& entry : kClassTokens) {
            if (is(entry.token)) {
                WriteGeometryTable(entry.kind);
                break;
            }
        }
    }
    return 1;
}

// Compares the class itself, so a branch for a derived class does not match. Null means the
// collection has no branch for the class, and the callers then leave out the whole section. The
// branch stays the collection's.
DatabaseBranchItem* WebFullReport::FindBranch(const CRuntimeClass* kind) const
{
    BKWObArray<DatabaseBranchItem>& branches = m_pCollection->GetBranches();
    for (unsigned long i = 0; i < branches.GetSize(); ++i) {
        if (branches.GetAt(i)->GetItemClass() == kind)
            return branches.GetAt(i);
    }
    return nullptr;
}

// Does the work of WriteHeaderRow for literal headings: each is translated here and written as a
// centred, bold cell one size step larger.
void WebFullReport::HeadingRow(std::initializer_list<const char*> headings)
{
    // The heading row repeats at the top of every printed page the table runs onto.
    Write("<thead>");
    BeginRow();
    for (const char* heading : headings)
        WriteTextCell(T(heading), 3, 1, 1, 0);
    EndRow();
    Write("</thead>");
}

// Right-aligned, so that the label stands next to the values that follow it in the row.
void WebFullReport::LabelCell(const char* label)
{
    WriteTextCell(T(label), 2, 0, 0, 0);
}

// Gives each point group a heading and a table of its own; objects of other kinds are passed over
// by the cast. A stop ends the loops, but the open table and division are still closed below.
void WebFullReport::WritePoints()
{
    CTDoc* doc = GetDoc();
    const int limit = m_pOptions ? m_pOptions->m_nMaxListCount : 0;
    CollectionBlobs& objects = m_pCollection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize() && !StopNow; ++i) {
        auto* group = dynamic_cast<Container*>(objects.GetAt(i));
        if (!group)
            continue;
        Write("<br><p><big><strong>Group: " + Escape(group->GetName()) + "</strong></big></p><div align=\"left\">" +
              TableStart());
        HeadingRow({"Point Name", "X", "Y", "Z"});
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize() && !StopNow; ++t) {
            const Target* target = targets.GetTarget(TargetIndex(int(t)));
            // Starts as the stored position, which is what gets written when there is no document
            // to convert it.
            Vector position = *target->GetPosition();
            if (doc)
                doc->ToWorking(*target->GetPosition(), position);
            BeginRow();
            WriteTextCell(target->GetName(), 1, 0, 0, 0);
            VectorCells(position);
            EndRow();
            // Tested after the row is written: with a limit of 10 the mark follows the row of t =
            // 10, the eleventh point. A limit below 1 lists the whole group.
            if (limit >= 1 && int(t) == limit) {
                BeginRow();
                WriteTextCell(T("...Truncated..."), 2, 0, 0, 0);
                EndRow();
                break;
            }
            ProcessWaitingMessages();
        }
        Write("</table></div>\n");
    }
}

// Writes one heading and one list for each instrument. The number shown is the index in the
// collection, so it starts at 0.
void WebFullReport::WriteInstruments()
{
    CTDoc* doc = GetDoc();
    CollectionInstruments& instruments = m_pCollection->GetInstruments();
    ProgramServices* services = ProgramServices::Get();
    for (unsigned long i = 0; i < instruments.GetSize() && !StopNow; ++i) {
        Instrument* instrument = instruments.GetAt(InstrumentIndex(int(i)));
        // Stays empty when the program services are absent or the type code is not in the list;
        // the heading is written all the same.
        CString model;
        if (services) {
            InstrumentListWrapper& models = services->GetInstrumentList();
            const int row = models.FindType(instrument->GetTypeCode()); // the model's row of the list
            if (row >= 0)
                model = models.GetAt(static_cast<unsigned long>(row))->m_name;
        }
        CString markup;
        // Write passes mark-up through unchanged, so the model name has to be escaped before it is
        // put in.
        markup.Format("<p><big><strong>Instrument %d     Model:  %s</strong></big></p><ul>\n", int(i),
                      static_cast<const char*>(Escape(model)));
        Write(markup);
        // Set to the stored placement first, so position and rotation still hold it when there is
        // no document.
        Transform placement = instrument->GetPlacement();
        if (doc)
            doc->ToWorkingTransform(instrument->GetPlacement(), placement);
        const Vector position = placement.GetTranslation();
        Vector angles;
        placement.GetRotation(angles);
        // Each "%.*f" takes two arguments, the decimals and then the value, so every number below
        // is preceded by d. These texts are formatted directly and do not pass through
        // WriteDoubleCell with its rounding adjustment.
        const int d = m_nDecimals;
        markup.Format("<li>Position  X = %.*f   Y = %.*f   Z = %.*f</li>\n", d, position.x, d, position.y, d,
                      position.z);
        Write(markup);
        markup.Format("<li>Rotation  Rx = %.*f   Ry = %.*f   Rz = %.*f  (XYZ fixed angle)</li>\n", d, angles.x, d,
                      angles.y, d, angles.z);
        Write(markup);
        markup.Format("<li>Measurement Count = %d</li></ul>\n\n", int(instrument->GetMeasurements().GetSize()) - 1);
        Write(markup);
        ProcessWaitingMessages();
    }
}

// Writes nothing unless geometries are included, the class is selected and the collection has a
// branch for it. The table then holds the headings of the class and the rows that WriteObjectRows
// makes for each matching object.
void WebFullReport::WriteGeometryTable(const CRuntimeClass* kind)
{
    if (!m_pOptions || !m_pOptions->m_bIncludeGeometries || !m_pOptions->IsClassSelected(kind))
        return;
    DatabaseBranchItem* branch = FindBranch(kind);
    if (!branch)
        return;
    // Serves as anchor and as visible heading. The links in WriteContents are fixed texts, so one
    // finds its table only if the branch label is spelled the same.
    const CString label = Escape(branch->GetLabel());
    Write("<p><big><big><strong><a name=\"" + label + "\">" + label + "</a></strong></big></big></p>\n" +
          TableStart());
    // Built on the first call and kept. It holds the English texts, which are translated on each
    // call below, so the table does not freeze one language. The order of the headings must match
    // the order of the cells in WriteObjectRows.
    static const std::map<const CRuntimeClass*, std::vector<const char*>> headings = {
        {RUNTIME_CLASS(Frame), {"Frames", "X", "Y", "Z"}},
        {RUNTIME_CLASS(Line), {"Lines", "X", "Y", "Z", "Length"}},
        {RUNTIME_CLASS(Plane), {"Planes", "A (Nx)", "B (Ny)", "C (Nz)", "D"}},
        {RUNTIME_CLASS(Circle), {"Circles", "X", "Y", "Z", "Radius"}},
        {RUNTIME_CLASS(Ellips), {"Ellipses", "X", "Y", "Z", "Major", "Minor"}},
        {RUNTIME_CLASS(Cylinder), {"Cylinders", "X", "Y", "Z", "Length", "Diameter"}},
        {RUNTIME_CLASS(Ball), {"Spheres", "X", "Y", "Z", "Radius"}},
        {RUNTIME_CLASS(Cone), {"Cones", "X", "Y", "Z", "Incl'd Angle"}},
        {RUNTIME_CLASS(Paraboloid), {"Paraboloids", "X", "Y", "Z", "F Length"}},
    };
    CStringArray row;
    // A class without an entry leaves the row empty, and WriteHeaderRow then writes nothing.
    auto found = headings.find(kind);
    if (found != headings.end()) {
        for (const char* heading : found->second)
            row.Add(T(heading));
    }
    WriteHeaderRow(row);
    const int limit = m_pOptions->m_nMaxListCount;
    int count = 0;
    CollectionBlobs& objects = m_pCollection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize() && !StopNow; ++i) {
        Blob* object = objects.GetAt(i);
        // Accepts derived classes as well. WriteObjectRows is given the requested class and not
        // the object's own, so a derived object is written like its base.
        if (!object->IsKindOf(kind))
            continue;
        WriteObjectRows(kind, *object);
        ProcessWaitingMessages();
        // Counts objects and not table rows, since a single frame alone takes eight rows. With a
        // limit of 10 the mark follows the eleventh object; without a limit the count is not
        // advanced.
        if (limit >= 1 && ++count > limit) {
            BeginRow();
            WriteTextCell(T("...Truncated..."), 1, 0, 0, 0);
            EndRow();
            break;
        }
    }
    Write("</table>\n");
}

// The casts below are unchecked, so the caller must have made sure that the object is of the kind,
// as WriteGeometryTable does with IsKindOf. A kind without a branch writes no rows.
void WebFullReport::WriteObjectRows(const CRuntimeClass* kind, Blob& object)
{
    CTDoc* doc = GetDoc();
    // For positions. The copy is returned unchanged when there is no document.
    auto toWorking = [doc](const Vector& world) {
        Vector working = world;
        if (doc)
            doc->ToWorking(world, working);
        return working;
    };
    // For directions, which may be turned into the working frame but must not be moved by its
    // origin. Using toWorking for a normal or an axis would give a wrong vector.
    auto toWorkingRot = [doc](const Vector& world) {
        Vector working = world;
        if (doc)
            doc->ToWorkingRot(world, working);
        return working;
    };
    // For kinds whose values stand on labelled rows below the name. Planes and spheres fit on one
    // row, and frames and lines add something to their name, so they write that row themselves.
    auto nameRow = [&] {
        BeginRow();
        NameCell(object.GetName());
        EndRow();
    };
    if (kind == RUNTIME_CLASS(Frame)) {
        auto& frame = static_cast<Frame&>(object);
        Transform world, placement;
        frame.CopyTransformTo(world);
        placement = world;
        if (doc)
            doc->ToWorkingTransform(world, placement);
        BeginRow();
        // The leading space belongs to the lookup text, so it has to be kept in the translations
        // too.
        NameCell(frame.IsLeftHanded() ? frame.GetName() + T(" (Left-Handed)") : frame.GetName());
        EndRow();
        // The comma operator runs the calls from left to right, so each such line writes one
        // complete row with its cells in order.
        BeginRow(), LabelCell("Origin"), VectorCells(placement.GetTranslation()), EndRow();
        BeginRow(), LabelCell("X-Axis"), VectorCells(placement.GetXAxis()), EndRow();
        BeginRow(), LabelCell("Y-Axis"), VectorCells(placement.GetYAxis()), EndRow();
        BeginRow(), LabelCell("Z-Axis"), VectorCells(placement.GetZAxis()), EndRow();
        BeginRow();
        // Fills the label column, so that the three captions stand above the angles of the next
        // two rows.
        WriteTextCell(" ", 2, 0, 0, 0);
        for (const char* axis : {"Rx", "Ry", "Rz"})
            WriteTextCell(T(axis), 3, 0, 0, 0);
        EndRow();
        // The same rotation written in two ways: once as fixed angles and once as Euler angles.
        Vector fixed, euler;
        placement.GetXYZRotation(fixed);
        placement.GetXYZEulerRotation(euler);
        BeginRow(), LabelCell("Fixed XYZ"), VectorCells(fixed), EndRow();
        BeginRow(), LabelCell("Euler XYZ"), VectorCells(euler), EndRow();
    } else if (kind == RUNTIME_CLASS(Line)) {
        auto& line = static_cast<Line&>(object);
        Vector begin, end;
        line.GetEndPoints(begin, end);
        // Both ends are converted before the delta is taken, so the difference is already in the
        // working frame and needs no conversion of its own.
        begin = toWorking(begin);
        end = toWorking(end);
        // The axis direction is already reversed for a negative length.
        Vector direction;
        line.GetAxisDirection(direction);
        direction = toWorkingRot(direction);
        BeginRow();
        NameCell(line.GetName());
        if (line.IsArrowDrawn())
            WriteTextCell("----->", 2, 1, 0, 0);
        EndRow();
        BeginRow(), LabelCell("Begin"), VectorCells(begin), EndRow();
        BeginRow(), LabelCell("End"), VectorCells(end), EndRow();
        BeginRow(), LabelCell("Delta"), VectorCells(end - begin), NumberCell(line.GetLength()), EndRow();
        BeginRow(), LabelCell("Direction"), VectorCells(direction), EndRow();
    } else if (kind == RUNTIME_CLASS(Plane)) {
        auto& plane = static_cast<Plane&>(object);
        double a, b, c, d;
        // These values come back in the working frame already, so converting them again with the
        // helpers above would be wrong.
        plane.GetABCDInWorkingFrame(a, b, c, d);
        BeginRow();
        NameCell(plane.GetName());
        NumberCell(a), NumberCell(b), NumberCell(c), NumberCell(d);
        EndRow();
    } else if (kind == RUNTIME_CLASS(Circle)) {
        auto& circle = static_cast<Circle&>(object);
        Vector centre, normal;
        circle.GetCenter(centre);
        circle.GetDirection(normal);
        nameRow();
        BeginRow(), LabelCell("Center"), VectorCells(toWorking(centre)), NumberCell(circle.m_radius), EndRow();
        BeginRow(), LabelCell("Normal"), VectorCells(toWorkingRot(normal)), EndRow();
    } else if (kind == RUNTIME_CLASS(Ellips)) {
        auto& ellipse = static_cast<Ellips&>(object);
        Vector centre, normal;
        ellipse.GetCenter(centre);
        ellipse.GetDirection(normal);
        nameRow();
        // The radii go in the two cells after X, Y and Z, under "Major" and "Minor". They are
        // lengths and do not change with the frame.
        BeginRow(), LabelCell("Center"), VectorCells(toWorking(centre)), NumberCell(ellipse.GetMajorRadius()),
            NumberCell(ellipse.GetMinorRadius()), EndRow();
        BeginRow(), LabelCell("Normal"), VectorCells(toWorkingRot(normal)), EndRow();
    } else if (kind == RUNTIME_CLASS(Cylinder)) {
        auto& cylinder = static_cast<Cylinder&>(object);
        Vector begin, end;
        cylinder.GetAxisEndPoints(begin, end);
        nameRow();
        // Length and diameter stand only on this row, below their headings; the rows for the end
        // and the direction stop after Z.
        BeginRow(), LabelCell("Begin"), VectorCells(toWorking(begin)), NumberCell(cylinder.m_length),
            NumberCell(cylinder.m_diameter), EndRow();
        BeginRow(), LabelCell("End"), VectorCells(toWorking(end)), EndRow();
        Vector direction;
        cylinder.GetAxisDirection(direction);
        BeginRow(), LabelCell("Direction"), VectorCells(toWorkingRot(direction)), EndRow();
    } else if (kind == RUNTIME_CLASS(Ball)) {
        auto& sphere = static_cast<Ball&>(object);
        BeginRow();
        NameCell(sphere.GetName());
        VectorCells(toWorking(sphere.GetSphereCenter()));
        NumberCell(sphere.m_radius);
        EndRow();
    } else if (kind == RUNTIME_CLASS(Cone)) {
        auto& cone = static_cast<Cone&>(object);
        // The cone's own transform supplies both rows: its origin is written as the vertex and its
        // Z axis as the direction.
        Transform placement;
        cone.CopyTransformTo(placement);
        nameRow();
        BeginRow(), LabelCell("Vertex"), VectorCells(toWorking(placement.GetTranslation())),
            NumberCell(cone.GetIncludedAngle()), EndRow();
        BeginRow(), LabelCell("Direction"), VectorCells(toWorkingRot(placement.GetZAxis())), EndRow();
    } else if (kind == RUNTIME_CLASS(Paraboloid)) {
        auto& paraboloid = static_cast<Paraboloid&>(object);
        nameRow();
        // The focal length stands beside the focus, under "F Length"; the vertex and the direction
        // follow on rows of their own.
        BeginRow(), LabelCell("Focus"), VectorCells(toWorking(paraboloid.GetFocus())),
            NumberCell(paraboloid.GetFocalLength()), EndRow();
        BeginRow(), LabelCell("Vertex"), VectorCells(toWorking(paraboloid.GetVertex())), EndRow();
        BeginRow(), LabelCell("Direction"), VectorCells(toWorkingRot(paraboloid.GetAxisDirection())), EndRow();
    }
}

// For classes reported by number only. It has the same conditions as WriteGeometryTable and also
// counts derived classes, but the list limit plays no part because no object is listed.
void WebFullReport::WriteObjectCount(const CRuntimeClass* kind)
{
    if (!m_pOptions || !m_pOptions->m_bIncludeGeometries || !m_pOptions->IsClassSelected(kind))
        return;
    DatabaseBranchItem* branch = FindBranch(kind);
    if (!branch)
        return;
    const CString label = Escape(branch->GetLabel());
    Write("<p><big><big><strong><a name=\"" + label + "\">" + label + "</a></strong></big></big></p>\n" +
          TableStart());
    int count = 0;
    CollectionBlobs& objects = m_pCollection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize() && !StopNow; ++i)
        count += objects.GetAt(i)->IsKindOf(kind) ? 1 : 0;
    BeginRow();
    // Takes the raw label, because WriteTextCell escapes its text. Passing the label escaped above
    // would escape it twice and show the entities to the reader.
    WriteTextCell(branch->GetLabel(), 1, 1, 0, 0);
    CString total;
    total.Format("%d %s", count, static_cast<const char*>(T("items total")));
    WriteTextCell(total, 2, 0, 0, 0);
    EndRow();
    Write("</table>");
}

// Follows the pattern of WritePoints, with a table for each vector group and its statistics below
// it. The section heading is written before the search, so it appears even if the collection has
// no vector group.
void WebFullReport::WriteVectorGroups()
{
    Write("<p><big><big><strong><a name=\"Vector Groups\">VectorGroups</a></strong></big></big></p>\n");
    CTDoc* doc = GetDoc();
    const int limit = m_pOptions ? m_pOptions->m_nMaxListCount : 0;
    CollectionBlobs& objects = m_pCollection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize() && !StopNow; ++i) {
        auto* group = dynamic_cast<VectorContainer*>(objects.GetAt(i));
        if (!group)
            continue;
        Write("<br><p><big><strong>Vector Group: " + Escape(group->GetName()) + "</strong></big></p>" +
              "<div align=\"left\">" + TableStart());
        HeadingRow({"Vector Name", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "dX", "dY", "dZ", "Mag"});
        const VectorContainerGVectorArray& vectors = group->GetVectors();
        for (int v = 0; v < vectors.GetCount() && !StopNow; ++v) {
            const GVector& vector = *vectors.GetVector(VectorIndex(v));
            // The base is a position and the delta a direction, so they are converted by different
            // calls. Both keep their stored values without a document.
            Vector base = vector.m_base, delta = vector.m_vector;
            if (doc) {
                doc->ToWorking(vector.m_base, base);
                doc->ToWorkingRot(vector.m_vector, delta);
            }
            BeginRow();
            WriteTextCell(vector.m_name, 1, 0, 0, 0);
            VectorCells(base);
            // The tip is not stored; it is the sum of the converted base and delta.
            VectorCells(base + delta);
            VectorCells(delta);
            // m_direction decides the sign: a delta of (3, 4, 0) gives 5 when it is set and -5
            // when it is not.
            NumberCell(vector.m_direction ? delta.Length() : -delta.Length());
            EndRow();
            if (limit >= 1 && v == limit) {
                BeginRow();
                WriteTextCell(T("...Truncated..."), 2, 0, 0, 0);
                EndRow();
                break;
            }
            ProcessWaitingMessages();
        }
        Write("</table></div>\n");
        CString statistics;
        // The figures come from the group and not from the loop above, so a cut list does not
        // change them. They are printed with the six decimals of "%f", whatever the report's own
        // decimals are.
        statistics.Format("<br><p><big><strong>RMS: %f</strong></big></p><div align=\"left\"></div>\n"
                          "<br><p><big><strong>Average: %f</strong></big></p><div align=\"left\"></div>\n"
                          "<br><p><big><strong>Max: %f</strong></big></p><div align=\"left\"></div>\n",
                          group->GetValueRms(), group->GetValueAverage(), group->GetValueAbsMax());
        Write(statistics);
    }
}

// The tables are written by the relationships' own WebBuild, which borrows this report's output
// for the time. Since it does not own that output, a failed write throws through here to Build,
// which abandons the file.
void WebFullReport::WriteRelationships()
{
    if (!m_pOptions || !m_pOptions->IsClassSelected(RUNTIME_CLASS(Relationship)))
        return;
    // The section's tables follow the empty table of its heading, all in the section's division.
    Write("<br><p><big><strong><a name=\"Relationships\">Relationships</a></strong></big></p><div align=\"left\">" +
          TableStart() + "</table>\n");
    RelationshipWrapper& relationships = m_pCollection->GetRelationships();
    WebBuild& tables = relationships.GetHtmlWriter();
    // After an earlier failed write GetOutput is null, and the borrowed writer then drops what it
    // is given.
    tables.AttachOutput(GetOutput());
    // The output goes back whether or not the tables could be written.
    struct Lent {
        WebBuild& writer;
        // Runs on an exception too; otherwise the writer, which outlives this call, would keep a
        // pointer to an output that is closed later.
        ~Lent() { writer.AttachOutput(nullptr); }
    } lent{tables};
    const CollectionArray* database = m_pCollection->GetCollectionArray();
    const CTDoc* doc = database ? database->GetDocument() : nullptr;
    // As highlight modes of WriteTextCell, 2 puts brackets around the text, which still shows
    // without colour, and 0 colours the cell.
    relationships.SetHtmlMarkMode(doc && doc->m_bMonochromeHtmlReports ? 2 : 0);
    relationships.WritePointToPointSection();
    relationships.WriteGroupSections();
    relationships.WriteFrameToFrameSections();
    relationships.WritePointToObjectSection();
    relationships.WritePointsToObjectsSections();
    relationships.WriteDirectionSection();
    Write("</div>\n");
}

// Writes the list of links to the sections. The links are complete mark-up and go out unescaped.
// The writers here set no anchor for Coordinates, Instruments, Point Group Comparison or Fit/Query
// Report, so those have to stand in the template.
void WebFullReport::WriteContents()
{
    const WebReportOptions* o = m_pOptions;
    if (!o)
        return;
    Write("<ul>\n");
    auto item = [this](bool shown, const char* link) {
        if (shown)
            Write(link);
    };
    item(o->m_bIncludePoints, "<li><a href=\"#Coordinates\">Coordinates</a></li>");
    item(o->m_bIncludeInstruments, "<li><a href=\"#Instruments\">Instruments</a></li>");
    const std::pair<const char*, const CRuntimeClass*> geometry[] = {
        {"<li><a href=\"#Frames\">Frames</a></li>", RUNTIME_CLASS(Frame)},
        {"<li><a href=\"#Lines\">Lines</a></li>", RUNTIME_CLASS(Line)},
        {"<li><a href=\"#BSplines\">BSplines</a></li>", RUNTIME_CLASS(BSCurve)},
        {"<li><a href=\"#Planes\">Planes</a></li>", RUNTIME_CLASS(Plane)},
        {"<li><a href=\"#Circles\">Circles</a></li>", RUNTIME_CLASS(Circle)},
        {"<li><a href=\"#Ellipses\">Ellipses</a></li>", RUNTIME_CLASS(Ellips)},
        {"<li><a href=\"#Cylinders\">Cylinders</a></li>", RUNTIME_CLASS(Cylinder)},
        {"<li><a href=\"#Spheres\">Spheres</a></li>", RUNTIME_CLASS(Ball)},
        {"<li><a href=\"#Cones\">Cones</a></li>", RUNTIME_CLASS(Cone)},
        {"<li><a href=\"#Paraboloids\">Paraboloids</a></li>", RUNTIME_CLASS(Paraboloid)},
        {"<li><a href=\"#Surfaces\">Surfaces</a></li>", RUNTIME_CLASS(TrimmedSurf)},
        {"<li><a href=\"#Vector Groups\">Vector Groups</a></li>", RUNTIME_CLASS(VectorContainer)},
        {"<li><a href=\"#Point Clouds\">Point Clouds</a></li>", RUNTIME_CLASS(Cloud)},
        {"<li><a href=\"#Relationships\">Relationships</a></li>", RUNTIME_CLASS(Relationship)},
    };
    // An entry needs the general geometry option as well as its own class selected, so clearing
    // the option removes this whole group of links.
    for (const auto& [link, kind] : geometry)
        item(o->m_bIncludeGeometries && o->IsClassSelected(kind), link);
    item(o->m_bIncludeGroupComparison, "<li><a href=\"#Point Group Comparison\">Point Group Comparison</a></li>");
    item(o->m_bIncludeFitQuery, "<li><a href=\"#Fit/Query Report\">Fit/Query Report</a></li>");
    Write("</ul>\n");
}

// Reads the results from the document and not from the collection, so without a document nothing
// is written. No option is tested here; leaving the section out is up to the template's
// IncludeFitQuery condition.
void WebFullReport::WriteFitQueryResults()
{
    CTDoc* doc = GetDoc();
    if (!doc)
        return;
    for (unsigned long i = 0; i < doc->m_fitReportItems.GetSize() && !StopNow; ++i) {
        const FitReportItem* result = doc->m_fitReportItems.GetAt(i);
        Write("<p><big><strong>" + Escape(result->m_strName) + "</strong></big></p><ul>");
        for (INT_PTR line = 0; line < result->m_lines.GetSize() && !StopNow; ++line) {
            // Result lines are plain text and are escaped here, because Write would take a "<" in
            // them as mark-up.
            Write("<li>" + Escape(result->m_lines[line]) + "</li>\n");
            ProcessWaitingMessages();
        }
        Write("</ul>\n");
    }
}
