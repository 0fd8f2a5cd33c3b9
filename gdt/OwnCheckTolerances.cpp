/*
 * Supplies the tolerance rows of the check property grids and keeps the limits in the form those
 * rows edit. A table indexed by characteristic gives names and help texts, which AddRows
 * translates and binds to a Tolerance. ApplySymmetricSwitch carries a change of the switch over to
 * the limits, and Normalize repairs the signs and symmetry of edited values.
 */
#include "gdt/OwnCheckTolerances.h"

#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "olmarek/BKWLanguageSupport.h"

#include <algorithm>
#include <cmath>

namespace own_check_tolerances
{
namespace
{
// Both checks index the same table, so their numbering has to agree.
static_assert(int(BKWCheckPointsToObjects::Magnitude) == int(BKWCheckHole::Magnitude) &&
                  int(BKWCheckPointsToObjects::RadialMagnitude) == int(BKWCheckHole::RadialMagnitude) &&
                  int(BKWCheckPointsToObjects::PhiAngle) == int(BKWCheckHole::PhiAngle),
              "the components are the hole check's first characteristics");

struct ToleranceRow {
    const char* name;
    const char* help;
};
// The rows stand in the order of the hole check's characteristics; a new characteristic needs its
// row at the matching position.
constexpr ToleranceRow kToleranceRows[BKWCheckHole::CharacteristicCount] = {
    {"Magnitude", "Allowable position error magnitude"},
    {"X", "Allowable position error in the X axis"},
    {"Y", "Allowable position error in the Y axis"},
    {"Z", "Allowable position error in the Z axis"},
    {"RadialMagnitude", "Allowable position error radial magnitude (sqrt(x^2+y^2))"},
    {"ThetaAngle", "Allowable position theta angle error (atan2(y,x))"},
    {"PhiAngle", "Allowable position phi angle error (atan2(z,r))"},
    {"Diameter", "Allowable diameter error"},
    {"NormalAngle", "Allowable normal angle error"},
};
} // namespace

const char* RowName(int characteristic)
{
    return kToleranceRows[characteristic].name;
}

const char* HelpText(int characteristic)
{
    return kToleranceRows[characteristic].help;
}

bool IsPosition(int characteristic)
{
    // Relies on the position characteristics being numbered first, with PhiAngle the last of them.
    return characteristic <= BKWCheckHole::PhiAngle;
}

void ApplySymmetricSwitch(int& symmetric, int symmetricProperty, Tolerance* tolerances, size_t count)
{
    // An unchanged switch must leave the limits alone, or unequal limits would be widened on every
    // call.
    if (symmetric == symmetricProperty)
        return;
    symmetric = symmetricProperty;
    if (!symmetric)
        return;
    for (size_t i = 0; i < count; ++i) {
        // Limits -0.2 and 0.5 become -0.5 and 0.5, so the wider side is kept.
        const double v = std::max(std::fabs(tolerances[i].m_dLow), std::fabs(tolerances[i].m_dHigh));
        tolerances[i].Set(-v, v);
    }
}

bool Normalize(int symmetric, Tolerance* tolerances, size_t count)
{
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        Tolerance& tolerance = tolerances[i];
        // The old limits are copied first because Set overwrites them and the comparison below
        // needs them.
        const double low = tolerance.m_dLow, high = tolerance.m_dHigh;
        const double newHigh = std::fabs(high);
        // The symmetric form follows the high limit alone, the one its single row edits: -0.2 and
        // 0.3 become -0.3 and 0.3. Otherwise signs alone are mended, so a low limit entered as 0.2
        // becomes -0.2.
        tolerance.Set(symmetric ? -newHigh : -std::fabs(low), newHigh);
        changed |= tolerance.m_dLow != low || tolerance.m_dHigh != high;
    }
    return changed;
}

void AddSymmetricSwitch(CExtPropertyItem& store, int& symmetricProperty)
{
    CBKWPropertyStore::AddValue(
        store,
        new CBKWPropertyValueBoolean(BKWLang.Get("SymmetricTolerances"),
                                     BKWLang.Get("Whether or not to use symmetric error tolerances about 0 error"),
                                     &symmetricProperty),
        1, BKWLang.Get("Tolerance"));
}

void AddRows(CExtPropertyItem& store, int characteristic, Tolerance& tolerance, bool symmetric,
             std::initializer_list<CString> path)
{
    const CString name = kToleranceRows[characteristic].name, help = kToleranceRows[characteristic].help;
    const std::vector<CString> names(path);
    // The path's length is also its depth in the category tree.
    const int levels = int(names.size());
    if (symmetric) {
        CBKWPropertyStore::AddValue(
            store, new CBKWPropertyValueDouble(BKWLang.Get(name), BKWLang.Get(help), &tolerance.m_dHigh), levels, names);
        return;
    }
    // The suffix is added before translation, so the language object is asked for whole keys such
    // as "XLow" and "XHigh".
    CBKWPropertyStore::AddValue(
        store, new CBKWPropertyValueDouble(BKWLang.Get(name + "Low"), BKWLang.Get(help + " (Low)"), &tolerance.m_dLow),
        levels, names);
    CBKWPropertyStore::AddValue(
        store,
        new CBKWPropertyValueDouble(BKWLang.Get(name + "High"), BKWLang.Get(help + " (High)"), &tolerance.m_dHigh),
        levels, names);
}
} // namespace own_check_tolerances
