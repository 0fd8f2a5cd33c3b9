// Target: the point's values, its job-file record and its reference upkeep.
#include "objects/Target.h"

#include "document/BlobRef.h"
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/level/LevelShot.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CTreeCtrl.h"

#include <ctime>

IMPLEMENT_SERIAL(Target, CObject, 0)

void Target::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_name << m_measured << m_computed << m_pointingErrorRms << m_intersection << m_apexAngle
           << m_shown << m_offset1;
        m_notes.Serialize(ar);
        ar << m_offset2;
        m_uncertainty.Serialize(ar);
        m_auxData.Serialize(ar);
        m_tolerance.Serialize(ar);
        ar << m_hasElevation;
        m_measurements.SerializeObArray(ar);
        m_position.Serialize(ar);
        return;
    }

    BYTE version;
    ar >> version >> m_name >> m_measured;
    if (version >= 1)
        ar >> m_computed >> m_pointingErrorRms >> m_intersection >> m_apexAngle;
    if (version >= 2)
        ar >> m_shown;
    if (version >= 3)
        ar >> m_offset1;
    if (version >= 4)
        m_notes.Serialize(ar);
    if (version >= 5)
        ar >> m_offset2;
    if (version >= 6)
        m_uncertainty.Serialize(ar);
    if (version >= 7)
        m_auxData.Serialize(ar);
    if (version >= 8)
        m_tolerance.Serialize(ar);
    if (version >= 9)
        ar >> m_hasElevation;
    if (version >= 10) {
        m_measurements.SerializeObArray(ar);
        for (unsigned long i = 0; i < m_measurements.GetSize(); ++i) {
            if (!m_measurements.GetAt(i))
                ar.ThrowError(CArchiveException::badIndex,
                              CString("The point \"") + m_name + "\" holds an empty measurement reference.");
        }
    }
    m_position.Serialize(ar);
}

CString Target::FormatCoordinates(const CTDoc& doc) const
{
    const Vector working = doc.GetWorkingTransform().GetInverse().Multiply(m_position);
    const int places = doc.m_nDecimalPlaces;
    CString text;
    text.Format("%.*f %.*f %.*f", places, AdjustDoubleForRounding(working.x), places,
                AdjustDoubleForRounding(working.y), places, AdjustDoubleForRounding(working.z));
    return text;
}

void Target::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    tree->SetItemText(m_treeItem, m_name);
    const int image = m_measured ? 4 : 3;
    tree->SetItemImage(m_treeItem, image, image);
    HTREEITEM coordinates = tree->GetChildItem(m_treeItem);
    if (CTDoc* doc = GetCurrentDoc(); coordinates && doc)
        tree->SetItemText(coordinates, FormatCoordinates(*doc));
}

void Target::PopulateTreeChildren()
{
    CTreeCtrl* tree = GetTreeCtrl();
    CTDoc* doc = GetCurrentDoc();
    if (!m_treeItem || !tree || !doc)
        return;
    HTREEITEM child = tree->GetChildItem(m_treeItem);
    const CString coordinates = FormatCoordinates(*doc);
    if (child)
        tree->SetItemText(child, coordinates);
    else
        child = tree->InsertItem(coordinates, m_treeItem);
    CStringArray lines;
    if (m_hasElevation) {
        CollectionArray& database = doc->GetDatabase();
        for (unsigned long i = 0; i < m_measurements.GetSize(); ++i) {
            const MeasurementRef& ref = *m_measurements.GetAt(i);
            const auto* level = database.IsValidMeasurementRef(ref)
                                    ? DYNAMIC_DOWNCAST(LevelShot, database.GetMeasurement(ref))
                                    : nullptr;
            if (!level)
                continue;
            CString line;
            line.Format("Elevation = %f  relative to  %s", level->GetElevation(),
                        database.GetInstrument(ref)->GetFullName().GetString());
            lines.Add(line);
        }
    }
    for (unsigned long i = 0; i < m_auxData.GetSize(); ++i) {
        const AuxiliaryShotData& reading = m_auxData[i];
        CString line;
        if (reading.m_notes.IsEmpty())
            line.Format("%s : %.5lf %s", reading.m_name, reading.m_value, reading.m_units);
        else
            line.Format("%s : %.5lf %s [ %.25s ]", reading.m_name, reading.m_value, reading.m_units,
                        reading.m_notes[0]);
        lines.Add(line);
    }
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CString& line = lines[i];
        HTREEITEM next = tree->GetNextSiblingItem(child);
        if (next)
            tree->SetItemText(next, line);
        else
            next = tree->InsertItem(line, m_treeItem);
        child = next;
    }
}

void Target::RefreshTreeChildren()
{
    CTreeCtrl* tree = GetTreeCtrl();
    CTDoc* doc = GetCurrentDoc();
    if (!m_treeItem || !tree || !doc || !(tree->GetItemState(m_treeItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        return;
    if (HTREEITEM coordinates = tree->GetChildItem(m_treeItem))
        tree->SetItemText(coordinates, FormatCoordinates(*doc));
}

int Target::InsertIntoTree(HTREEITEM parent)
{
    if (!GetTreeCtrl())
        return 0;
    if (m_treeItem)
        UpdateTreeLabel();
    else
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_name, m_measured ? 4 : 3, this, true);
    return 0;
}

bool Target::IsHidden()
{
    if (!m_shown)
        return true;
    CTDoc* doc = GetCurrentDoc();
    return doc && !doc->GetShowPoints();
}

bool Target::ProjectPoint(const Vector& point, Vector& closest, Vector& direction)
{
    closest = m_position;
    direction = point - m_position;
    direction.Normalize();
    return true;
}

CString Target::GetNotesText() const
{
    CString text;
    for (const CString& line : m_notes)
        text += line + ";";
    return text;
}

void Target::SetIntersectionResult(bool intersection, double pointingErrorRms, double apexAngle)
{
    m_intersection = intersection ? 1 : 0;
    m_pointingErrorRms = pointingErrorRms;
    m_apexAngle = apexAngle;
}

bool Target::HasIntersectionResult() const
{
    return m_intersection && prec(m_apexAngle, 8) != 0.0;
}

void Target::Scale(double factor)
{
    m_position.Scale(factor);
    m_offset1 *= factor;
    m_offset2 *= factor;
    m_uncertainty.Scale(factor);
    if (m_tolerance.HasTolerance())
        m_tolerance.ScaleLengths(factor);
}

Target* Target::Clone() const
{
    auto* copy = new Target;
    copy->m_name = m_name;
    copy->m_position = m_position;
    for (const CString& line : m_notes)
        copy->m_notes.Add(line);
    copy->m_shown = m_shown;
    copy->m_offset1 = m_offset1;
    copy->m_offset2 = m_offset2;
    return copy;
}

void Target::CopyValues(const Target& source)
{
    m_name = source.m_name;
    m_position = source.m_position;
    m_notes.Copy(source.m_notes);
    m_offset1 = source.m_offset1;
    m_offset2 = source.m_offset2;
}

LONGLONG Target::GetTime(const CollectionArray& database) const
{
    if (m_measurements.GetSize() == 0)
        return LONGLONG(std::time(nullptr));
    return database.GetMeasurement(m_measurements[0])->GetTime();
}

void Target::ClearMeasuredFlag(bool keepMeasurements)
{
    if (!m_measured)
        return;
    m_measured = 0;
    if (keepMeasurements)
        return;
    if (CTDoc* doc = GetCurrentDoc()) {
        const CollectionArray& database = doc->GetDatabase();
        for (unsigned long i = 0; i < m_measurements.GetSize(); ++i)
            database.GetMeasurement(m_measurements[i])->SetActive(false);
    }
    UpdateTreeLabel();
}

bool Target::AfterMeasurementUpkeep(bool removed)
{
    if (m_measurements.GetSize() == 0) {
        m_measured = 0;
        UpdateTreeLabel();
    }
    return removed;
}

bool Target::OnCollectionRemoved(const CollectionRef& removed)
{
    bool dropped = m_measurements.RemoveRefsToCollection(removed);
    if (m_tolerance.HasTolerance())
        m_tolerance.OnCollectionRemoved(removed);
    return AfterMeasurementUpkeep(dropped);
}

bool Target::OnInstrumentRemoved(const InstrumentRef& removed)
{
    return AfterMeasurementUpkeep(m_measurements.RemoveRefsToInstrument(removed));
}

bool Target::OnMeasurementRemoved(const MeasurementRef& removed)
{
    return AfterMeasurementUpkeep(m_measurements.RemoveRefsToMeasurement(removed));
}

void Target::OnBlobRemoved(const BlobRef& removed)
{
    if (m_tolerance.HasTolerance())
        m_tolerance.OnObjectRemoved(removed);
}

void Target::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    if (m_tolerance.HasTolerance())
        m_tolerance.ReplaceObjectReference(from, to);
}

int Target::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    return m_measurements.RedirectInstrument(from, to);
}

void Target::RemapCollectionIndices(MergeHelper& tables)
{
    m_measurements.RemapCollectionIndices(tables);
    if (m_tolerance.HasTolerance())
        m_tolerance.RemapReferencesForMerge(tables);
}
