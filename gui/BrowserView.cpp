#include "gui/BrowserView.h"

#include "gui/QtText.h"
#include "platform/ui/WebBrowserControl.h"

#include <QFileInfo>
#include <QUrl>

namespace gui {

namespace {

// The local file of a location: a path or a "file:" URL.
QString LocalFile(const QString& location)
{
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : location;
}

} // namespace

BrowserView::BrowserView(WebBrowserControl& browser, QWidget* parent) : QTextBrowser(parent), m_browser(browser)
{
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { OnLink(link); });
}

void BrowserView::Sync()
{
    const QString location = Text(m_browser.GetLocationURL());
    const QString html = Text(m_browser.GetDocumentHtml());
    if (location + html == m_shown)
        return;
    m_shown = location + html;
    // Pictures and style sheets of the page are found beside it.
    setSearchPaths({QFileInfo(LocalFile(location)).absolutePath()});
    setHtml(html);
}

void BrowserView::OnLink(const QUrl& link)
{
    if (link.hasFragment() && link.path().isEmpty()) {
        scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = QUrl::fromLocalFile(LocalFile(Text(m_browser.GetLocationURL()))).resolved(link);
    const QString page = target.isLocalFile() ? target.toLocalFile() : target.toString();
    m_browser.Invoke(WebBrowserControl::kNavigate, {CString(page.toUtf8().constData())});
}

} // namespace gui
