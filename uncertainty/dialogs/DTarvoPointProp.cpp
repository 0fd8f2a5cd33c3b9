#include "uncertainty/dialogs/DTarvoPointProp.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/network/Tarvo.h"

namespace
{
const platform::DialogRegistration pointPropDialog([] {
    return platform::DialogTemplate(DTarvoPointProp::IDD, "Point Properties", CRect(0, 0, 400, 250))
        .Edit(IDC_TARVO_NAME, ES_READONLY, CRect(7, 7, 200, 19))
        .Static(-1, "Overall Weight", 0, CRect(210, 9, 270, 19))
        .Edit(IDC_TARVO_WEIGHT, 0, CRect(275, 7, 340, 19))
        .Static(IDC_TARVO_POSITION_TEXT, "", 0, CRect(7, 25, 393, 35))
        .Static(IDC_TARVO_STATISTICS_TEXT, "", 0, CRect(7, 38, 393, 48))
        .ListView(IDC_TARVO_OBSERVATIONS, LVS_REPORT | LVS_EDITLABELS | LVS_SHOWSELALWAYS, CRect(7, 52, 393, 222))
        .Button(IDC_TARVO_COPY_SELECTIONS, "Copy Selections to Clipboard", 0, CRect(7, 229, 130, 243))
        .DefButton(IDOK, "OK", 0, CRect(270, 229, 328, 243))
        .Button(IDCANCEL, "Cancel", 0, CRect(335, 229, 393, 243));
});

const char kNoRanking[] = "               ";
} // namespace

DTarvoPointProp::DTarvoPointProp(TarvoPoint& point, CWnd* parent)
    : CDialog(IDD, parent), m_observationList(std::make_unique<DTarvoPointPropFancyList>(*this)), m_point(point)
{
    MapCommand(IDC_TARVO_COPY_SELECTIONS, &DTarvoPointProp::OnCopySelections);
}

DTarvoPointProp::~DTarvoPointProp() = default;

void DTarvoPointProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, IDC_TARVO_NAME, m_name);
    DDX_TextDouble(dx, IDC_TARVO_WEIGHT, m_weight);
    DDX_TextString(dx, IDC_TARVO_POSITION_TEXT, m_positionText);
    DDX_TextString(dx, IDC_TARVO_STATISTICS_TEXT, m_statisticsText);
}

BOOL DTarvoPointProp::OnInitDialog()
{
    m_observationList->SubclassDlgItem(IDC_TARVO_OBSERVATIONS, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    DTarvoPointPropFancyList& list = *m_observationList;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    list.EnableToolTips(TRUE);
    const char* headings[] = {"Weight", "Instrument", "Err 1", "Err 2", "Err 3", "Mag", "Ranking"};
    for (int column = 0; column < 7; ++column)
        list.InsertColumn(column, headings[column], column == 1 ? LVCFMT_LEFT : LVCFMT_RIGHT);
    FillObservationList();
    for (int column = 0; column < list.GetColumnCount(); ++column)
        list.SetColumnWidth(column, LVSCW_AUTOSIZE);

    const Tarvo& network = *m_point.network;
    const Vector shown = network.workingFrameInverse * m_point.position;
    const int d = network.valuePrecision;
    m_positionText.Format("X = %.*f, Y = %.*f, Z = %.*f", d, shown.x, d, shown.y, d, shown.z);
    m_statisticsText.Format("Error Statistics: RMS = %f, Average = %f, Max = %f", m_point.residuals.RMS(),
                            m_point.residuals.AverageAbs(), m_point.residuals.AbsMax());
    UpdateData(FALSE);
    return TRUE;
}

void DTarvoPointProp::FillObservationList()
{
    DTarvoPointPropFancyList& list = *m_observationList;
    CDWordArray selected;
    list.GetSelectedRows(selected);
    const int remembered = selected.GetSize() > 0 ? int(selected[0]) : -1;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    const int error = m_point.network->errorPrecision;
    for (unsigned i = 0; i < m_point.observations.GetSize(); ++i) {
        const TarvoObservationReference& observation = *m_point.observations.GetAt(i);
        const int row = list.InsertItem(list.GetItemCount(), FormatTarvoNumber(observation.weight, error));
        list.SetItemData(row, DWORD_PTR(i));
        if (int(i) == remembered)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemText(row, 1, observation.instrument->GetLabel());
        for (int k = 0; k < 3 && k < observation.residual.GetSize(); ++k)
            list.SetItemText(row, 2 + k, FormatTarvoNumber(observation.residual[k], error));
        list.SetItemText(row, 5, FormatTarvoNumber(observation.residual.Length(), error));
        if (m_point.residuals.GetSize() == 0) {
            list.SetItemText(row, 6, kNoRanking);
        } else {
            CString ranking;
            ranking.Format("%.0f%%", observation.ranking);
            list.SetItemText(row, 6, ranking);
        }
    }
    list.Sort();
    list.SetRedraw(TRUE);
    const int row = list.GetItemFromRow(DWORD_PTR(remembered));
    if (row >= 0)
        list.EnsureVisible(row, FALSE);
}

void DTarvoPointProp::OnCopySelections()
{
    m_observationList->CopySelectionsToClipboard();
}
