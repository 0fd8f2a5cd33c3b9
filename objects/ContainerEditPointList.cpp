// Container: "Edit Point List", the group's points edited together in the group edit grid.
#include "objects/Container.h"
#include "objects/ContainerEditGrid.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/GEData.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/WinSystem.h"

namespace
{
// While this is null, Make returns null and EditPointList gives up with false. A later
// registration replaces an earlier one.
ContainerEditGrid::Maker g_editGridMaker = nullptr;

// The first note line becomes the text, or the text becomes the first line of a point without notes.
void SetFirstNoteLine(Target& target, const CString& note)
{
    CStringArray& lines = target.GetNoteLines();
    if (lines.GetSize() == 0)
        lines.Add(note);
    else
        lines.SetAt(0, note);
}
} // namespace

void ContainerEditGrid::RegisterMaker(Maker maker)
{
    g_editGridMaker = maker;
}

std::unique_ptr<ContainerEditGrid> ContainerEditGrid::Make()
{
    return g_editGridMaker ? g_editGridMaker() : nullptr;
}

// Fills the grid with copies of the points, runs it, then writes the returned rows back.
// Cancelling returns false with no edit written to the group; OK returns true even when no row was
// changed.
bool Container::EditPointList()
{
    if (!CheckRight(SecurityRight::EditPoints))
        return false;
    CTDoc* doc = GetCurrentDoc();
    CollectionArray* database = GetDatabase();
    std::unique_ptr<ContainerEditGrid> grid = ContainerEditGrid::Make();
    if (!doc || !database || !grid)
        return false;
    {
        // The enclosing block ends the wait cursor before the grid runs, so it covers only the
        // filling.
        CWaitCursor wait;
        grid->SetDecimals(doc->m_nDecimalPlaces);
        for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
            const Target& target = *m_targets.GetAt(i);
            Vector working;
            doc->ToWorking(*target.GetPosition(), working);
            const CStringArray& notes = target.GetNoteLines();
            // The index travels with the row and is how an edited row finds its point again. Only
            // the first note line is shown.
            grid->AddRow(target.GetName(), working, notes.GetSize() ? notes[0] : CString(), int(i));
        }
        CString title;
        const Collection* collection = database->GetCollection(GetRef());
        title.Format("Edit %s::%s", collection ? collection->GetName().GetString() : "", m_name.GetString());
        grid->SetTitle(title);
    }
    if (grid->Run() != IDOK)
        return false;

    // Every row addresses its point by the index it was shown with: renames, notes and moves come
    // first, the deletions after the loop, so no index shifts meanwhile.
    BKWObArray<TargetRef> deletions;
    bool changed = false;
    // Taken before the loop because added rows can enlarge the array: with 5 points shown, only
    // indices 0 to 4 count as existing, even after a row has added a sixth.
    const unsigned long shown = m_targets.GetSize();
    for (int i = 0; i < grid->GetRowsHandedBack(); ++i) {
        GEData row;
        if (!grid->GetRow(i, row))
            continue;
        Vector world;
        // The grid works in working coordinates while targets store world ones, so the row is
        // converted back first.
        doc->FromWorking(row.m_position, world);
        // Index -1 marks a row added in the grid. It has no stored point to compare with, so its
        // change flags are not looked at.
        if (row.m_index == -1) {
            const TargetIndex added = AddTarget(world, row.m_name, 0.0);
            if (!row.m_note.IsEmpty())
                SetFirstNoteLine(*m_targets.GetTarget(added), row.m_note);
            changed = true;
            continue;
        }
        // Only the points the grid was filled with.
        if (row.m_index < 0 || static_cast<unsigned long>(row.m_index) >= shown)
            continue;
        const TargetIndex index(row.m_index);
        // Deletion outranks the other edits: a row that is both renamed and deleted is only
        // collected here.
        if (row.m_deleted) {
            deletions.Add(new TargetRef(GetRef(), index));
            continue;
        }
        Target& target = *m_targets.GetTarget(index);
        if (row.m_nameChanged) {
            RenameTarget(index, row.m_name);
            changed = true;
        }
        if (row.m_noteChanged) {
            SetFirstNoteLine(target, row.m_note);
            changed = true;
        }
        // A point whose position was not edited keeps its exact stored coordinates, instead of
        // taking on rounding from the conversion to working and back.
        if (row.m_positionChanged) {
            *target.GetPosition() = world;
            target.ClearMeasuredFlag(false);
            NotifyTargetChanged(index);
            CString entry;
            // The entry uses the name as it stands after a rename in the same row, and gives world
            // coordinates, not the working ones seen in the grid.
            entry.Format("%s%s::%s%s %f %f %f", BKWLang.Get("User manually changed '").GetString(),
                         m_name.GetString(), target.GetName().GetString(), BKWLang.Get("' to").GetString(),
                         world.x, world.y, world.z);
            doc->AddLogEntry(entry, LogEntry::eDataChange);
            changed = true;
        }
    }
    if (changed || deletions.GetSize())
        doc->SetModifiedFlag();
    if (deletions.GetSize())
        doc->DeleteTargets(deletions, false);
    else
        doc->UpdateTreeAndView();
    RefreshAllGroups();
    return true;
}
