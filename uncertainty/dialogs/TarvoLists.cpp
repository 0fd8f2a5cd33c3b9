#include "uncertainty/dialogs/TarvoLists.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "uncertainty/dialogs/DTarvo.h"
#include "uncertainty/dialogs/DTarvoPointProp.h"
#include "uncertainty/dialogs/DTarvoScaleBars.h"
#include "uncertainty/network/Tarvo.h"

#include <cstdio>
#include <cstring>

namespace
{

int OrderOf(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

int Directed(int order, BOOL descending)
{
    return descending ? -order : order;
}

} // namespace

bool ReadTypedWeight(const CString& text, double& weight)
{
    return std::sscanf(text.GetString(), "%lf", &weight) == 1;
}

CString FormatTarvoNumber(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return text;
}

// Common to the lists.

int TarvoWeightList::GetItemCustomDrawSpecs(int, int, COLORREF&, COLORREF&, CFont*&)
{
    return 0;
}

int TarvoWeightList::SortCompareOperator(int, int, int, BOOL)
{
    return 0;
}

void TarvoWeightList::OnLabelEdited(int item, const CString& text)
{
    double weight = 0.0;
    double* stored = WeightOf(item);
    if (!stored || !ReadTypedWeight(text, weight))
        return;
    *stored = weight;
    const int row = GetItemFromRow(DWORD_PTR(item));
    if (row >= 0)
        SetItemText(row, 0, FormatTarvoNumber(weight, WeightDecimals()));
}

// Instruments.

int DTarvoInstList::GetToolTip(int item, int, CString& tip)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item < 0 || item >= network.instruments.GetCount())
        return 0;
    const TarvoInstrument& instrument = *network.instruments.GetAt(item);
    tip.Format("%d: Weight=%.*f", instrument.id, network.valuePrecision, instrument.weightFactor);
    return 1;
}

void DTarvoInstList::OnCheckChange(int item, BOOL checked)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item >= 0 && item < network.instruments.GetCount())
        network.instruments.GetAt(item)->moving = checked ? 1 : 0;
}

double* DTarvoInstList::WeightOf(int item)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item < 0 || item >= network.instruments.GetCount())
        return nullptr;
    return &network.instruments.GetAt(item)->weightFactor;
}

int DTarvoInstList::WeightDecimals() const
{
    return m_owner.GetNetwork().valuePrecision;
}

// Points.

int DTarvoPointList::GetToolTip(int item, int, CString& tip)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item < 0 || item >= network.points.GetSize())
        return 0;
    const TarvoPoint& point = *network.points.GetAt(item);
    const Vector shown = network.workingFrameInverse * point.position;
    const int d = network.valuePrecision;
    tip.Format("%s X=%.*f, Y=%.*f, Z=%.*f  Weight=%.*f", point.name.GetString(), d, shown.x, d, shown.y, d, shown.z, d,
               point.weight);
    return 1;
}

int DTarvoPointList::SortCompareOperator(int column, int item1, int item2, BOOL descending)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item1 < 0 || item2 < 0 || item1 >= network.points.GetSize() || item2 >= network.points.GetSize())
        return 0;
    const TarvoPoint& a = *network.points.GetAt(item1);
    const TarvoPoint& b = *network.points.GetAt(item2);
    int order = 0;
    switch (column) {
    case 0:
        order = OrderOf(a.weight, b.weight);
        break;
    case 1:
        order = StringHelper::NumberedNameCompare(a.name, b.name);
        break;
    case 2:
        order = OrderOf(a.maxResidual, b.maxResidual);
        break;
    case 3:
        order = OrderOf(a.ranking, b.ranking);
        break;
    case 4:
        order = OrderOf(a.statistics.rms.x, b.statistics.rms.x);
        break;
    case 5:
        order = OrderOf(a.statistics.rms.y, b.statistics.rms.y);
        break;
    case 6:
        order = OrderOf(a.statistics.rms.z, b.statistics.rms.z);
        break;
    case 7:
        order = OrderOf(a.statistics.rmsMagnitude, b.statistics.rmsMagnitude);
        break;
    case 8:
        order = std::strcmp(a.instrumentPattern.GetString(), b.instrumentPattern.GetString());
        break;
    default:
        break;
    }
    return Directed(order, descending);
}

double* DTarvoPointList::WeightOf(int item)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item < 0 || item >= network.points.GetSize())
        return nullptr;
    return &network.points.GetAt(item)->weight;
}

int DTarvoPointList::WeightDecimals() const
{
    return m_owner.GetNetwork().valuePrecision;
}

// Observations of one point.

int DTarvoPointPropFancyList::GetToolTip(int item, int column, CString& tip)
{
    const TarvoPoint& point = m_owner.GetPoint();
    if (item < 0 || item >= int(point.observations.GetSize()))
        return 0;
    const TarvoObservationReference& observation = *point.observations.GetAt(unsigned(item));
    const Tarvo& network = *point.network;
    const int v = network.valuePrecision;
    if (column >= 0 && column <= 5) {
        if (observation.instrument->HasComponentUncertainties()) {
            const CString names = BKWLang.Get(observation.instrument->IsXYZDevice() ? "iX,iY,iZ" : "H,V,D");
            const Vector& w = observation.componentWeight;
            const Vector& s = observation.componentSigma;
            const int e = network.errorPrecision;
            tip.Format("%s Weights: (%.*f,%.*f,%.*f) Uncertainty: (%.*f,%.*f,%.*f)", names.GetString(), v, w.x, v, w.y,
                       v, w.z, e, s.x, e, s.y, e, s.z);
        } else {
            tip = "Working Frame XYZ Error Function.";
        }
        return 1;
    }
    if (column == 6 && observation.weightedResidual.GetSize() >= 3) {
        const GenVec& r = observation.weightedResidual;
        tip.Format("Weighted Error: (%.*f,%.*f,%.*f)", v, r[0], v, r[1], v, r[2]);
        return 1;
    }
    return 0;
}

int DTarvoPointPropFancyList::SortCompareOperator(int column, int item1, int item2, BOOL descending)
{
    const TarvoPoint& point = m_owner.GetPoint();
    const int count = int(point.observations.GetSize());
    if (item1 < 0 || item2 < 0 || item1 >= count || item2 >= count)
        return 0;
    const TarvoObservationReference& a = *point.observations.GetAt(unsigned(item1));
    const TarvoObservationReference& b = *point.observations.GetAt(unsigned(item2));
    int order = 0;
    switch (column) {
    case 0:
        order = OrderOf(a.weight, b.weight);
        break;
    case 1:
        order = StringHelper::NumberedNameCompare(a.instrument->GetLabel(), b.instrument->GetLabel());
        break;
    case 2:
    case 3:
    case 4:
        if (a.residual.GetSize() > column - 2 && b.residual.GetSize() > column - 2)
            order = OrderOf(a.residual[column - 2], b.residual[column - 2]);
        break;
    case 5:
        order = OrderOf(a.residual.Length(), b.residual.Length());
        break;
    case 6:
        order = OrderOf(a.ranking, b.ranking);
        break;
    default:
        break;
    }
    return Directed(order, descending);
}

double* DTarvoPointPropFancyList::WeightOf(int item)
{
    TarvoPoint& point = m_owner.GetPoint();
    if (item < 0 || item >= int(point.observations.GetSize()))
        return nullptr;
    return &point.observations.GetAt(unsigned(item))->weight;
}

int DTarvoPointPropFancyList::WeightDecimals() const
{
    return m_owner.GetPoint().network->valuePrecision;
}

// Scale bars.

double* DTarvoScaleBarListCtrl::WeightOf(int item)
{
    Tarvo& network = m_owner.GetNetwork();
    if (item < 0 || item >= int(network.scaleBars.GetSize()))
        return nullptr;
    return &network.scaleBars.GetAt(unsigned(item))->weight;
}

int DTarvoScaleBarListCtrl::WeightDecimals() const
{
    return m_owner.GetNetwork().valuePrecision;
}
