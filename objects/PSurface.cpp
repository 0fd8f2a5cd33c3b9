/*
 * Loads, stores and refreshes surfaces that own two lists of curves. Both lists travel through the
 * archive, but UpdateGeometry empties derivedCurves, so what was loaded there lasts only until the
 * next update. Surface adds its own versioned record after the PSurface one and refuses version 0.
 */
#include "objects/PSurface.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(PSurface, SurfBase, 0)
IMPLEMENT_SERIAL(Surface, PSurface, 0)

namespace
{
void WriteCurves(CArchive& ar, const std::vector<std::unique_ptr<PCurve>>& list)
{
    ar.WriteCount(DWORD(list.size()));
    for (const std::unique_ptr<PCurve>& curve : list)
        ar.WriteObject(curve.get());
}

// The framework's object arrays may hold empty entries; they are left out.
std::vector<std::unique_ptr<PCurve>> ReadCurves(CArchive& ar)
{
    std::vector<std::unique_ptr<PCurve>> list;
    const DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i)
        if (std::unique_ptr<PCurve> curve = ReadOwned<PCurve>(ar, CArchive::Empty::allowed))
            list.push_back(std::move(curve));
    return list;
}
} // namespace

void PSurface::Serialize(CArchive& ar)
{
    // Blob is called directly, past SurfBase, because the SurfBase record follows the curve lists
    // and exists only from version 1 on.
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << WORD(divisionsU) << WORD(divisionsV);
        WriteCurves(ar, curves);
        WriteCurves(ar, derivedCurves);
        SurfBase::Serialize(ar);
        return;
    }
    BYTE version;
    WORD countU, countV;
    ar >> version >> countU >> countV;
    // Both lists are read before a member changes, so a failed read keeps the old curves and
    // division counts.
    std::vector<std::unique_ptr<PCurve>> first = ReadCurves(ar);
    std::vector<std::unique_ptr<PCurve>> second = ReadCurves(ar);
    divisionsU = countU;
    divisionsV = countV;
    curves = std::move(first);
    derivedCurves = std::move(second);
    if (version >= 1)
        SurfBase::Serialize(ar);
}

void PSurface::UpdateGeometry()
{
    ClearGraphics();
    derivedCurves.clear();
    placement = GetTransform();
}

void PSurface::Scale(double)
{
    UpdateGeometry();
}

int PSurface::SetCurves(const std::vector<PCurve*>& list)
{
    // The list must not point at curves this surface owns, since they are destroyed here before
    // the copying starts.
    curves.clear();
    derivedCurves.clear();
    for (PCurve* curve : list)
        if (Blob* copy = curve ? curve->Clone() : nullptr) {
            // Clone hands over ownership: a PCurve copy moves into the list, a copy of another
            // type is deleted, and a null entry or null copy is skipped.
            if (auto* copied = dynamic_cast<PCurve*>(copy))
                curves.emplace_back(copied);
            else
                delete copy;
        }
    return 1;
}

void Surface::Serialize(CArchive& ar)
{
    PSurface::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(2) << flag << parameter;
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 0) {
        AfxMessageBox(BKWLang.Get("Cannot load files with old-style surfaces!"), MB_OK);
        // The rest of a version-0 record is not understood here, so reading on would put the
        // archive out of step.
        throw CUserException();
    }
    BYTE storedFlag;
    double storedParameter;
    ar >> storedFlag >> storedParameter;
    // Only version 1 has further objects behind the parameter; they must be consumed before the
    // next record is read.
    if (version == 1)
        DropOwnedObjects(ar);
    flag = storedFlag;
    parameter = storedParameter;
}
