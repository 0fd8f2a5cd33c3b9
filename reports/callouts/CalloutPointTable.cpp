// The point callout's table: coordinates and uncertainties of one point.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "reports/CalloutPoint.h"
#include "uncertainty/UncertaintyStatistics.h"
#include "view/CTView.h"

void CalloutPoint::RebuildTable()
{
    m_table.Clear();
    // Cleared before any return, so that a callout whose point has gone draws no leader line to
    // the old place.
    m_anchorValid = 0;
    CTDoc* document = GetCurrentDoc();
    if (!m_target.IsValid() || !document || !document->GetDatabase().IsValidTargetRef(m_target)) {
        m_table.AddTextCell(0, 0, BKWLang.Get("* unknown point"), -1);
        return;
    }
    CollectionArray& database = document->GetDatabase();
    const Target* target = database.GetTarget(m_target);
    CString title;
    if (m_showCollection)
        title += database.GetCollection(m_target)->GetName();
    // The separator appears only after an earlier part: with the collection hidden, the title is
    // "Group::P1" and does not start with "::".
    if (m_showGroup)
        title += (title.IsEmpty() ? "" : "::") + database.GetTargetGroup(m_target)->GetName();
    if (m_showTarget)
        title += (title.IsEmpty() ? "" : "::") + target->GetName();
    m_table.title = title;

    // The Cartesian labels hold unless one of the two polar systems is chosen below. The polar
    // coordinate labels are padded to five characters each.
    const char* labels[3] = {"X", "Y", "Z"};
    const char* uncertaintyLabels[3] = {"Ux", "Uy", "Uz"};
    if (m_coordinateSystem == cylindrical) {
        labels[0] = "R    ", labels[1] = "Theta", labels[2] = "Z    ";
        uncertaintyLabels[0] = "Ur", uncertaintyLabels[1] = "Ut", uncertaintyLabels[2] = "Uz";
    } else if (m_coordinateSystem == spherical) {
        labels[0] = "R    ", labels[1] = "Theta", labels[2] = "Phi  ";
        uncertaintyLabels[0] = "Ur", uncertaintyLabels[1] = "Ut", uncertaintyLabels[2] = "Up";
    }
    Vector position;
    // The change to the working frame comes before the polar conversion, so that radius and angles
    // refer to the working frame's axes. A working position of (3, 4, 2) has a cylindrical R of 5
    // and a Z of 2.
    document->ToWorking(*target->GetPosition(), position);
    if (m_coordinateSystem == cylindrical || m_coordinateSystem == spherical) {
        Vector polar;
        if (m_coordinateSystem == cylindrical)
            position.XYZtoRTZ(polar);
        else
            position.XYZtoRTP(polar);
        // In both polar systems y holds Theta, so one unwrapping serves both.
        polar.y = UnwrapAngle(polar.y);
        position = polar;
    }
    // Uncertainties ask for one decimal more than coordinates: in a job with 3 decimal places they
    // show 4.
    auto format = [document](double value, int extraDecimals) {
        CString text;
        text.Format("%10.*f", document->m_nDecimalPlaces + extraDecimals, AdjustDoubleForRounding(value));
        return text;
    };
    UINT row = 0;
    const BOOL shown[3] = {m_showX, m_showY, m_showZ};
    const double components[3] = {position.x, position.y, position.z};
    for (int i = 0; i < 3; ++i) {
        // The row number is counted apart from the component index, so a hidden component leaves
        // no empty row.
        if (!shown[i])
            continue;
        m_table.AddTextCell(row, 0, labels[i]);
        m_table.AddTextCell(row, 1, format(components[i], 0));
        ++row;
    }
    // The statistics are requested only when at least one uncertainty is to be shown.
    if (m_showUx || m_showUy || m_showUz || m_showUmag) {
        UncertaintyStatistics statistics;
        // The polar statistics also need the point's position, because the radial and angular
        // directions depend on where the point lies. The stored position is passed here, not the
        // converted one.
        bool available =
            m_coordinateSystem == cylindrical || m_coordinateSystem == spherical
                ? document->GetUncertaintyStatisticsPolar(*target->GetPosition(), target->GetUncertaintyField(),
                                                          statistics, m_coordinateSystem == cylindrical ? 2 : 3)
                : document->GetUncertaintyStatistics(target->GetUncertaintyField(), statistics);
        if (available) {
            const BOOL uncertaintyShown[3] = {m_showUx, m_showUy, m_showUz};
            // The same order as uncertaintyLabels; in the polar systems x, y and z stand for the
            // radial, Theta and third components.
            const double rms[3] = {statistics.rms.x, statistics.rms.y, statistics.rms.z};
            for (int i = 0; i < 3; ++i) {
                if (!uncertaintyShown[i])
                    continue;
                m_table.AddTextCell(row, 0, uncertaintyLabels[i]);
                m_table.AddTextCell(row, 1, format(rms[i], 1));
                ++row;
            }
            if (m_showUmag) {
                m_table.AddTextCell(row, 0, BKWLang.Get("Umag"));
                m_table.AddTextCell(row, 1, format(statistics.rmsMagnitude, 1));
                ++row;
            }
        } else {
            // One message row stands in for all the requested uncertainties; the coordinates above
            // it remain.
            m_table.AddTextCell(row++, 0, BKWLang.Get("Uncertainty not available"), -1);
        }
    }
    // Comes after the value rows because AppendTextRows continues from the table's current row
    // count.
    AppendTextRows(-1);
    // The projection uses the point's stored position, as the local position may by now hold
    // working-frame or polar values. Without a view the anchor stays invalid.
    if (CTView* view = GetCurrentView()) {
        int pixel[2];
        view->WorldToScreen(*target->GetPosition(), pixel);
        m_anchor = CPoint(pixel[0], pixel[1]);
        m_anchorValid = 1;
    }
}

// Gives the point's stored position, not converted to the working frame. On false the output is
// left untouched.
bool CalloutPoint::GetWorldPosition(Vector& position) const
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidTargetRef(m_target))
        return false;
    position = *document->GetDatabase().GetTarget(m_target)->GetPosition();
    return true;
}
