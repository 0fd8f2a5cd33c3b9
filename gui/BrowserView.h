#pragma once
// The web browser control on the desktop: the page its window shows, rendered as rich text, with a
// form control for each of the page's input elements (fields, check boxes, radio buttons, buttons),
// placed where the page leaves room for it and drawn in the page's font there. Typing into a field
// and clicking a box change that element in the control's page; a change of the page from the
// program shows in its controls. A click on a link navigates the control (links within the page
// scroll to their anchor).
#include <QTextBrowser>

#include <functional>
#include <vector>

class CString;
class WebBrowserControl;

namespace gui {

class BrowserView : public QTextBrowser {
public:
    BrowserView(WebBrowserControl& browser, QWidget* parent);

    // Shows the control's page when it changed.
    void Sync();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void OnLink(const QUrl& link);
    // The page with a one-character place for the control of each input; the controls made.
    QString WithFormControls(const CString& html);
    // Each place as large as its control, in the font of the page there.
    void FitPlaces();
    // The controls moved onto their places.
    void PlaceFormControls();
    // The controls' values and ticks from the control's page, without signals.
    void ShowInputStates();
    // The operator's typing or click handed to the control's page.
    void Edit(const std::function<bool()>& edit);

    WebBrowserControl& m_browser;
    QString m_shown;
    // One per input element of the page, null for hidden inputs; their places in the document.
    std::vector<QWidget*> m_controls;
    std::vector<int> m_places;
    bool m_editing = false;
};

} // namespace gui
