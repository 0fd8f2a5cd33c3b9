/*
 * Turns a group of residuals into text: a title, a short summary with the sigma of each component,
 * and a tab-separated table. The methods only read the group, so labels, component names, units,
 * residuals and sigma must be filled in beforehand.
 */
#include "uncertainty/network/TarvoUncertGroup.h"

// Several labels are shortened to their number and the first label's text after " - ": three
// labels starting with "7 - Scanner" give "(3) Scanner". Without a dash the whole first label is
// used.
CString TarvoUncertGroup::GetTitle() const
{
    const INT_PTR count = labels.GetSize();
    if (count == 0)
        return "Invalid.";
    if (count == 1)
        return labels[0];
    CString first = labels[0];
    const int dash = first.Find(" - ");
    if (dash >= 0)
        first = first.Mid(dash + 3);
    CString title;
    title.Format("(%d) %s", int(count), first);
    return title;
}

// Relies on at least three component names and units, in the order of sigma's x, y and z.
void TarvoUncertGroup::AppendSummary(CStringArray& lines) const
{
    for (INT_PTR i = 0; i < labels.GetSize(); ++i)
        lines.Add(labels[i]);
    const double sigmas[3] = {sigma.x, sigma.y, sigma.z};
    for (int k = 0; k < 3; ++k) {
        CString line;
        line.Format("  %s  %f  %s", componentNames[k], sigmas[k], componentUnits[k]);
        lines.Add(line);
    }
    CString count;
    count.Format("  %d measurements", int(residuals.GetSize()));
    lines.Add(count);
}

// Two heading lines, names and then units; the four leading tabs put the units below the component
// columns.
void TarvoUncertGroup::AppendTable(CStringArray& lines) const
{
    CString line;
    line.Format("Inst ID\tCollection\tGroup\tPoint\t%s\t%s\t%s", componentNames[0], componentNames[1],
                componentNames[2]);
    lines.Add(line);
    line.Format("\t\t\t\t(%s)\t(%s)\t(%s)", componentUnits[0], componentUnits[1], componentUnits[2]);
    lines.Add(line);
    for (unsigned long i = 0; i < residuals.GetSize(); ++i) {
        const VectorNamedColGrpTgt& r = *residuals.GetAt(i);
        line.Format("%s\t%s\t%s\t%s\t%f\t%f\t%f", r.m_label, r.m_collection, r.m_group, r.m_target, r.x, r.y, r.z);
        lines.Add(line);
    }
}
