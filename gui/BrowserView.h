#pragma once
// The web browser control on the desktop: the page its window shows, rendered as rich text; a click on
// a link navigates the control (links within the page scroll to their anchor).
#include <QTextBrowser>

class WebBrowserControl;

namespace gui {

class BrowserView : public QTextBrowser {
public:
    BrowserView(WebBrowserControl& browser, QWidget* parent);

    // Shows the control's page when it changed.
    void Sync();

private:
    void OnLink(const QUrl& link);

    WebBrowserControl& m_browser;
    QString m_shown;
};

} // namespace gui
