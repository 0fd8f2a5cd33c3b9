// CTDoc: the document's projection options edited in "Query Point To Surface Options".
#include "document/CTDoc.h"

#include "relationships/DPtToSurfOpts.h"
#include "surfacing/SurfProjOpts.h"

#include <algorithm>

int CTDoc::EditProjectionOptions(SurfProjOpts& options, bool singleChoice)
{
    // The job's own options keep the mode; it chooses the dialog's layout.
    if (m_pSurfProjOpts)
        m_pSurfProjOpts->m_bSingleResult = singleChoice ? 1 : 0;
    SurfProjOpts edited(options);
    edited.m_strResultsPrefix = options.m_strResultsPrefix;
    edited.m_strOffsetsNote = options.m_strOffsetsNote;
    DPtToSurfOpts dialog(edited, singleChoice);
    if (dialog.DoModal() != IDOK)
        return 0;
    std::copy(std::begin(edited.m_bOutput), std::end(edited.m_bOutput), std::begin(options.m_bOutput));
    options.m_bAddExtraThickness = edited.m_bAddExtraThickness;
    options.m_dExtraThickness = edited.m_dExtraThickness;
    options.m_bOverrideTargetValue = edited.m_bOverrideTargetValue;
    options.m_dOverrideValue = edited.m_dOverrideValue;
    options.m_bIgnoreEdgeProjections = edited.m_bIgnoreEdgeProjections;
    options.m_strResultsPrefix = edited.m_strResultsPrefix;
    options.m_strOffsetsNote = edited.m_strOffsetsNote;
    return 1;
}
