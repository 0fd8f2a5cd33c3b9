#include "controls/grid/IMeasGridSetup.h"

#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"

void SetupIMeasGrid(GridDialog& dialog, CGridControl& grid, UINT placeholder)
{
    grid.SubclassDlgItem(placeholder, &dialog);
    grid.Initialize();
    grid.m_pOwner = &dialog;
    grid.SetRowCount(1);
    grid.SetColCount(4);
    grid.SetColWidth(0, 0);
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    grid.StandardStyle()
        .SetControl(CGXStyle::ControlStatic)
        .SetHorizontalAlignment(CGXStyle::AlignRight)
        .SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    grid.m_resizeColWidths = grid.m_resizeRowHeights = true;
    grid.m_moveRows = false;
    CGridProperties& properties = grid.GetProperties();
    properties.SetMargins(72, 36, 72, 36);
    grid.ShowGridLines(false);
    properties.m_display3dButtons = true;
    properties.m_blackWhite = false;
}
