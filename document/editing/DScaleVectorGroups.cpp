/*
 * Asks how copies of vector groups are to be scaled: a name suffix, a factor per axis and the
 * treatment of directions. The constructor binds each "CTE" button to ComputeFactor for its axis,
 * which replaces that factor after a thermal expansion computation. The frame name is only
 * displayed; it is not looked up here, so the caller sets it before opening the dialog. The caller
 * also does the scaling, from the members left after OK.
 */
#include "document/editing/DScaleVectorGroups.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/editing/ExpansionScaleFactor.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using ScaleDialog = DScaleVectorGroups;

const platform::DialogRegistration scaleVectorGroupsDialog([] {
    return platform::DialogTemplate(ScaleDialog::IDD, "Scale Vector Groups", CRect(0, 0, 240, 190))
        .Static(-1, "Suffix to add to copied Vector Groups")
        .Edit(ScaleDialog::kSuffix)
        .Static(-1, "Frame defining the scaling origin and axes:")
        .Static(ScaleDialog::kFrameName, "")
        .Group("Scale Factors")
        .Static(-1, "X")
        .Edit(ScaleDialog::kFactors[0])
        .Button(ScaleDialog::kCteButtons[0], "CTE")
        .Static(-1, "Y")
        .Edit(ScaleDialog::kFactors[1])
        .Button(ScaleDialog::kCteButtons[1], "CTE")
        .Static(-1, "Z")
        .Edit(ScaleDialog::kFactors[2])
        .Button(ScaleDialog::kCteButtons[2], "CTE")
        .EndGroup()
        .Group("Direction components")
        .Check(ScaleDialog::kScaleDirections, "Scale Vector directions also")
        .Check(ScaleDialog::kNormalize, "Normalize vectors after scaling")
        .EndGroup()
        .DefButton(IDOK, "Copy groups and apply scale")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DScaleVectorGroups::DScaleVectorGroups(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    // The handler runs long after this loop has ended, so axis must be captured by value; a
    // reference would dangle.
    for (int axis = 0; axis < 3; ++axis)
        MapControl(BN_CLICKED, kCteButtons[axis], [this, axis] { ComputeFactor(axis); });
}

BOOL DScaleVectorGroups::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// Factor fields and m_factors share the axis index: field 4335 is kFactors[1] and holds the Y
// factor.
void DScaleVectorGroups::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kSuffix, m_strSuffix);
    DDX_Text(dx, kFrameName, m_strFrameName);
    for (int axis = 0; axis < 3; ++axis)
        DDX_TextDouble(dx, kFactors[axis], m_factors[axis]);
    // The two check boxes are exchanged independently, so m_normalize can be set while
    // m_scaleDirections is 0.
    DDX_Check(dx, kScaleDirections, m_scaleDirections);
    DDX_Check(dx, kNormalize, m_normalize);
}

void DScaleVectorGroups::ComputeFactor(int axis)
{
    static const char* const titles[3] = {"Scale Vector Groups: CTE computation for X",
                                          "Scale Vector Groups: CTE computation for Y",
                                          "Scale Vector Groups: CTE computation for Z"};
    // A field that does not read is told of; the computation then starts from the factor read before.
    UpdateData(TRUE);
    // The factor is passed by reference and the fields are rewritten only after acceptance. Since
    // that rewrites all of them, the read above also preserves entries made for the other axes.
    if (AskExpansionScaleFactor(m_document, m_factors[axis], BKWLang.Get(titles[axis])))
        UpdateData(FALSE);
}
