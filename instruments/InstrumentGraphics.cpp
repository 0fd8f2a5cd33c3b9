/*
 * Builds an instrument's 3-D model from its part files and passes later changes down from the
 * model to its groups and their props. Load and ReadModelFile both gather their results in a
 * temporary array and hand them over at the end, so an exception while reading leaves the existing
 * groups and props untouched. BuildGraphics works a row placement into the props once, during
 * loading, and leaves the group's transform alone. SetTransform comes afterwards, for each new
 * pose, and is what GetTransform reports.
 */
#include "instruments/InstrumentGraphics.h"

#include "instruments/InstrumentListWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <memory>

namespace
{
// A row placement: x, y, z in inches, then three angles in degrees.
Transform PartPose(const double placement[6], double inchesToUnits)
{
    Transform pose;
    // The angles pass through unchanged and only the translation is converted: an x of 10 with a
    // factor of 25.4 becomes 254.
    pose.SetRotation(placement[3], placement[4], placement[5]);
    pose.SetTranslation(placement[0] * inchesToUnits, placement[1] * inchesToUnits, placement[2] * inchesToUnits);
    return pose;
}
} // namespace

// ---- Group ----

bool InstrumentGraphics::Group::ReadModelFile(const CString& path, double scale)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite)) {
        AfxMessageBox(BKWLang.Get("Could not open Instrument NBX File."), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CArchive ar(&file, CArchive::load);
    BYTE leading;
    WORD count;
    ar >> leading >> count;
    BKWObArray<Prop> read; // joins the group only once the whole file is read
    for (WORD i = 0; i < count; ++i) {
        // The unique_ptr frees a half-read prop if the archive throws before the prop is added.
        auto part = std::make_unique<Prop>();
        // The archive is read straight through, so material before model must match the order in
        // the file.
        part->GetMaterial().Serialize(ar);
        part->ReadModel(ar);
        part->Scale(scale);
        part->UpdateGeometry();
        read.Add(part.release());
    }
    read.MoveAllTo(m_parts);
    return true;
}

void InstrumentGraphics::Group::BuildGraphics(const Transform& transform)
{
    for (unsigned long i = 0; i < m_parts.GetSize(); ++i) {
        Prop* part = m_parts.GetAt(i);
        part->BuildGraphics(transform);
        part->UpdateGeometry();
    }
}

void InstrumentGraphics::Group::SetTransform(const Transform& transform)
{
    for (unsigned long i = 0; i < m_parts.GetSize(); ++i) {
        Prop* part = m_parts.GetAt(i);
        part->SetTransform(transform);
        part->UpdateGeometry();
    }
    m_transform = transform;
}

void InstrumentGraphics::Group::SetHighlighted(bool highlighted)
{
    for (unsigned long i = 0; i < m_parts.GetSize(); ++i)
        m_parts.GetAt(i)->SetHighlighted(highlighted);
}

void InstrumentGraphics::Group::Scale(double factor)
{
    for (unsigned long i = 0; i < m_parts.GetSize(); ++i)
        m_parts.GetAt(i)->Scale(factor);
}

void InstrumentGraphics::Group::CopyFrom(const Group& other)
{
    // The old props go before the other group is read, so the other group must not be this one.
    m_parts.DeleteAll();
    for (unsigned long i = 0; i < other.m_parts.GetSize(); ++i)
        m_parts.Add(other.m_parts.GetAt(i)->Clone());
}

// ---- InstrumentGraphics ----

bool InstrumentGraphics::Load(const InstrumentListWrapper& models, WORD typeCode, WORD modelCode,
                              const CString& modelFolder, double inchesToUnits, const InstrumentGraphics* sameType)
{
    const int typeRow = models.FindType(typeCode);
    if (typeRow < 0)
        return false;
    const InstrumentType& type = *models.GetAt(typeRow);
    // A model code without a base row gives a negative index, which max turns into row 0.
    const int baseRow = std::max(models.FindBaseModel(modelCode), 0);
    BKWObArray<Group> loaded; // replaces the groups only once every file is read
    // The cap keeps the index within the row's file and placement arrays.
    for (int part = 0; part < std::min<LONG>(type.m_partCount, InstrumentType::kMaxParts); ++part) {
        // Only the base takes its file from the base model row; its placement still comes from the
        // type row.
        const CString& file = part == 0 ? models.GetAt(baseRow)->m_modelFile[0] : type.m_modelFile[part];
        auto* group = new Group;
        loaded.Add(group);
        // A copied part is already scaled and placed, so the continue skips both steps. The base
        // is read from its file even when a model of the same type is given.
        if (sameType && part > 0 && part < sameType->GetGroupCount()) {
            group->CopyFrom(sameType->GetGroup(part));
            continue;
        }
        // A file that cannot be opened leaves an empty group in its slot, so the parts after it
        // keep their index.
        group->ReadModelFile(modelFolder + file, inchesToUnits);
        group->BuildGraphics(PartPose(type.m_partPlacement[part], inchesToUnits));
    }
    m_groups.DeleteAll();
    loaded.MoveAllTo(m_groups);
    return true;
}

InstrumentGraphics::Group& InstrumentGraphics::AddGroup()
{
    auto* group = new Group;
    m_groups.Add(group);
    return *group;
}

void InstrumentGraphics::SetHighlighted(bool highlighted)
{
    for (unsigned long i = 0; i < m_groups.GetSize(); ++i)
        m_groups.GetAt(i)->SetHighlighted(highlighted);
}

void InstrumentGraphics::Scale(double factor)
{
    for (unsigned long i = 0; i < m_groups.GetSize(); ++i)
        m_groups.GetAt(i)->Scale(factor);
}

void InstrumentGraphics::CopyFrom(const InstrumentGraphics& other)
{
    m_groups.DeleteAll();
    for (unsigned long i = 0; i < other.m_groups.GetSize(); ++i)
        AddGroup().CopyFrom(*other.m_groups.GetAt(i));
}
