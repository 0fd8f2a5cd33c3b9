// File > Import > "ASCII: Points with offsets": named points with their target offset, from one file
// or from a point file and an offset file matched by point name. Coordinates are job units in the
// working frame. Each file is read whole before the job changes, so a damaged file imports nothing.
#include "cad/DImportXYZAndOffset.h"
#include "cad/DResiduals.h"
#include "cad/ImportLines.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <vector>

namespace
{
// Reads named points and offsets from text files into memory, then turns them into targets of a
// group. One reader serves both commands: a single call with four numbers a line when position and
// offset share a file, or two calls with three numbers and one number when they are in separate
// files. The callers check the read results before they touch the group, and positions pass
// through FromWorking on the way in. The two-file command pairs offsets with targets by name and
// ends with a report of both the matches and the leftovers.
struct OffsetFileEntry {
    CString name;
    // Filled from index 0 in the order of the format: x, y, z and offset for a combined file, x,
    // y, z for a point file, and the offset alone in values[0] for an offset file.
    double values[4] = {0, 0, 0, 0};
};

// Not opened and damaged are kept apart because the two-file import treats them differently for
// the offset file: one that does not open still lets the points in, while a damaged one stops the
// import before the group is touched.
enum class OffsetFileRead { kRead, kNotOpened, kDamaged };

// The lines of the file that give a name and count numbers in the format (trimmed first when asked).
OffsetFileRead ReadOffsetFile(const CString& path, const char* format, int count, bool trim,
                              std::vector<OffsetFileEntry>& out, CString& error, BKWProgress* progress)
{
    out.clear();
    ImportLines lines;
    if (!lines.Open(path))
        return OffsetFileRead::kNotOpened;
    CString line;
    for (;;) {
        const ImportLines::Result read = lines.Next(line);
        if (read == ImportLines::kEnd)
            return OffsetFileRead::kRead;
        if (read == ImportLines::kDamaged) {
            // Entries gathered before the damage are dropped, so a caller cannot import half a
            // file.
            out.clear();
            error = lines.GetError();
            return OffsetFileRead::kDamaged;
        }
        if (trim)
            line.Trim();
        // A fresh entry for each line keeps numbers from a line that failed to parse out of the
        // next one.
        OffsetFileEntry entry;
        // A line that is empty or does not match the format is skipped without being counted or
        // reported.
        if (!line.IsEmpty() && ImportLines::ReadNameAndNumbers(line, format, entry.name, entry.values, count))
            out.push_back(entry);
        if (progress)
            progress->Update(lines.GetProgress(), 1000);
    }
}

void ShowDamagedOffsetFile(const CString& error)
{
    AfxMessageBox(BKWLang.Get("The file is damaged; nothing was imported.") + "\n" + error, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

void CTDoc::OnImportPointsWithOffsets()
{
    CFileDialog dialog(TRUE, "txt", "*.txt", OFN_ENABLESIZING, "Text File (*.txt)|*.txt|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Select ASCII file to import");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
        ImportPointsWithOffsets(dialog.GetPathName());
}

void CTDoc::ImportPointsWithOffsets(const CString& path)
{
    CString name = "Import";
    if (!AskUser(BKWLang.Get("Group to Contain Points:"), name))
        return;
    std::vector<OffsetFileEntry> points;
    CString error;
    OffsetFileRead read = OffsetFileRead::kNotOpened;
    {
        // The inner scope destroys the progress object before any message box can open.
        BKWProgress progress(BKWLang.Get("Reading ASCII file..."));
        read = ReadOffsetFile(path, "%s%lf%lf%lf%lf", 4, true, points, error, &progress);
    }
    if (read == OffsetFileRead::kNotOpened) {
        AfxMessageBox(BKWLang.Get("Error Opening File."), MB_OK);
        return;
    }
    if (read == OffsetFileRead::kDamaged) {
        ShowDamagedOffsetFile(error);
        return;
    }
    // The group is created only after both failure results are ruled out, so a refused file leaves
    // no empty group behind.
    Container& group = *static_cast<Container*>(GetDatabase().GetActiveCollection()->GetBlobs().CreateGroup(name));
    for (const OffsetFileEntry& point : points) {
        Vector world;
        FromWorking(Vector(point.values[0], point.values[1], point.values[2]), world);
        const TargetIndex added = group.AddTarget(world, point.name, 0);
        // The fourth number becomes the first offset and the second offset is set to zero: "P1 1 2
        // 3 0.5" gives a target P1 at working position 1, 2, 3 with offsets 0.5 and 0.
        group.GetTargets().GetTarget(added)->SetOffsets(point.values[3], 0);
    }
    group.UpdateGeometry();
    UpdateTreeAndView();
    CString message;
    message.Format("%s%d %s", BKWLang.Get("Import Complete.\n").GetString(), int(points.size()),
                   BKWLang.Get("Points Read Successfully.").GetString());
    AfxMessageBox(message, MB_OK);
}

void CTDoc::OnImportXYZAndOffsetFiles()
{
    DImportXYZAndOffset dialog;
    if (dialog.DoModal() == IDOK)
        ImportXYZAndOffsetFiles(dialog.m_groupName, dialog.m_pointFile, dialog.m_offsetFile);
}

void CTDoc::ImportXYZAndOffsetFiles(const CString& groupName, const CString& pointPath, const CString& offsetPath)
{
    std::vector<OffsetFileEntry> points;
    std::vector<OffsetFileEntry> offsets;
    CString error;
    OffsetFileRead pointsRead = OffsetFileRead::kNotOpened;
    OffsetFileRead offsetsRead = OffsetFileRead::kNotOpened;
    {
        BKWProgress progress(BKWLang.Get("Loading Points from XYZ File..."));
        pointsRead = ReadOffsetFile(pointPath, "%s%lf%lf%lf", 3, false, points, error, &progress);
        // The offset file is read only once the points are in. Otherwise offsetsRead keeps
        // kNotOpened, which is why the point file's result has to be tested first below.
        if (pointsRead == OffsetFileRead::kRead) {
            progress.Start(BKWLang.Get("Loading Points from Offset File..."));
            offsetsRead = ReadOffsetFile(offsetPath, "%s%lf", 1, false, offsets, error, &progress);
        }
    }
    if (pointsRead == OffsetFileRead::kNotOpened) {
        AfxMessageBox(BKWLang.Get("Could not open XYZ file.\n"), MB_OK);
        return;
    }
    if (pointsRead == OffsetFileRead::kDamaged || offsetsRead == OffsetFileRead::kDamaged) {
        ShowDamagedOffsetFile(error);
        return;
    }
    CollectionBlobs& blobs = GetDatabase().GetActiveCollection()->GetBlobs();
    // When this finds a group that already exists, the new targets join the ones in it, and the
    // offsets and the report below then cover the old targets as well.
    auto& group = static_cast<Container&>(*blobs.GetAt(blobs.FindOrCreateGroup(groupName, true)));
    for (const OffsetFileEntry& point : points) {
        Vector world;
        FromWorking(Vector(point.values[0], point.values[1], point.values[2]), world);
        group.AddTarget(world, point.name, 0);
    }
    group.UpdateGeometry();
    // The points are already in the group at this stage and stay there; only the offsets are left
    // out.
    if (offsetsRead == OffsetFileRead::kNotOpened) {
        UpdateTreeAndView();
        AfxMessageBox(BKWLang.Get("Could not open offset file.\n"), MB_OK);
        return;
    }
    int applied = 0;
    CStringArray missing;
    for (const OffsetFileEntry& offset : offsets) {
        TargetIndex found;
        // The name is searched in the whole group. If the offset file repeats a name that matches,
        // the later line overwrites the offset set by the earlier one.
        if (group.GetTargets().FindTarget(offset.name, found)) {
            Target& point = *group.GetTargets().GetTarget(found);
            // Only the first offset is replaced; the second is passed back with its present value.
            point.SetOffsets(offset.values[0], point.GetOffset2());
            ++applied;
        } else {
            CString line;
            line.Format("%s  %f", offset.name.GetString(), offset.values[0]);
            missing.Add(line);
        }
    }
    UpdateTreeAndView();

    CStringArray report;
    CString line;
    line.Format("%s %d %s %d %s", BKWLang.Get("Imported").GetString(), int(points.size()),
                BKWLang.Get("XYZ Points,").GetString(), applied, BKWLang.Get("Offsets.").GetString());
    report.Add(line);
    line.Format("%s %d %s", BKWLang.Get("There were").GetString(), int(points.size()) - applied,
                BKWLang.Get("XYZ points added with no offset,").GetString());
    report.Add(line);
    line.Format("%s %d %s", BKWLang.Get("and").GetString(), int(missing.GetSize()),
                BKWLang.Get("offsets with no associated point.").GetString());
    report.Add(line);
    report.Add("");
    report.Add(BKWLang.Get("Points added:"));
    report.Add("");
    const CString offsetWord = BKWLang.Get("Offset");
    const ContainerTargetArray& targets = group.GetTargets();
    // Lists the whole group, converted back to the working frame so that the figures can be
    // compared with those in the file.
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const Target& point = *targets.GetAt(i);
        Vector working;
        ToWorking(*point.GetPosition(), working);
        line.Format("%s  %f %f %f  %s %f", point.GetName().GetString(), working.x, working.y, working.z,
                    offsetWord.GetString(), point.GetOffset1());
        report.Add(line);
    }
    report.Add("");
    report.Add(BKWLang.Get("Offsets Missing XYZ Points. (ignored offsets)"));
    report.Add("");
    report.Append(missing);
    DResiduals dialog;
    // The dialog gets the address of the local report, which stays valid because DoModal returns
    // before this method does.
    dialog.m_pLines = &report;
    dialog.m_strHeading = BKWLang.Get("Import XYZ and Offset File");
    dialog.DoModal();
}
