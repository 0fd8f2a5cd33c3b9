#include "gui/BrowserView.h"

#include "gui/QtText.h"
#include "platform/ui/PageElements.h"
#include "platform/ui/WebBrowserControl.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>

namespace gui {

namespace {

using platform::page_elements::Input;

// The places left in the page for the form controls: images of this scheme, numbered by input.
constexpr const char* kPlaceScheme = "veltrane-input";

// The local file of a location: a path or a "file:" URL.
QString LocalFile(const QString& location)
{
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : location;
}

// The input whose place the character format holds, or -1.
int PlaceOf(const QTextCharFormat& format)
{
    if (!format.isImageFormat())
        return -1;
    const QUrl url(format.toImageFormat().name());
    bool number = false;
    const int index = url.path().toInt(&number);
    return url.scheme() == kPlaceScheme && number ? index : -1;
}

bool IsButton(const CString& type) { return type == "button" || type == "submit" || type == "reset"; }

} // namespace

BrowserView::BrowserView(WebBrowserControl& browser, QWidget* parent) : QTextBrowser(parent), m_browser(browser)
{
    setOpenLinks(false);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { OnLink(link); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { PlaceFormControls(); });
}

void BrowserView::Sync()
{
    const QString location = Text(m_browser.GetLocationURL());
    const QString shown = location + Text(m_browser.GetDocumentHtml());
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_editing)
        return; // the controls already show what the operator did
    // The control that has the focus keeps it, and its field its cursor, when the page is shown again.
    int focused = -1, cursor = -1;
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] && m_controls[i]->hasFocus()) {
            focused = int(i);
            if (auto* field = qobject_cast<QLineEdit*>(m_controls[i]))
                cursor = field->cursorPosition();
        }
    for (QWidget* control : m_controls)
        delete control;
    m_controls.clear();
    // Pictures and style sheets of the page are found beside it.
    setSearchPaths({QFileInfo(LocalFile(location)).absolutePath()});
    setHtml(WithFormControls(m_browser.GetDocumentHtml()));
    FitPlaces();
    PlaceFormControls();
    if (focused >= 0 && std::size_t(focused) < m_controls.size() && m_controls[std::size_t(focused)]) {
        m_controls[std::size_t(focused)]->setFocus();
        if (auto* field = qobject_cast<QLineEdit*>(m_controls[std::size_t(focused)]); field && cursor >= 0)
            field->setCursorPosition(cursor);
    }
}

QString BrowserView::WithFormControls(const CString& html)
{
    const std::vector<platform::page_elements::InputTag> inputs = platform::page_elements::Inputs(html);
    const std::vector<std::pair<int, int>> hidden = platform::page_elements::HiddenElements(html);
    const std::string& page = html.str();
    std::string shown;
    std::size_t at = 0, next = 0;
    // The page up to the place, without the elements its style hides.
    auto copyTo = [&](std::size_t to) {
        while (at < to) {
            while (next < hidden.size() && std::size_t(hidden[next].second) <= at)
                ++next;
            if (next < hidden.size() && std::size_t(hidden[next].first) < to) {
                shown += page.substr(at, std::max(std::size_t(hidden[next].first), at) - at);
                at = std::max(at, std::size_t(hidden[next].second));
            } else {
                shown += page.substr(at, to - at);
                at = to;
            }
        }
    };
    auto isHidden = [&hidden](int position) {
        return std::any_of(hidden.begin(), hidden.end(),
                           [position](const auto& span) { return span.first <= position && position < span.second; });
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Input& input = inputs[i].input;
        QWidget* control = nullptr;
        if (isHidden(inputs[i].begin)) {
            m_controls.push_back(control);
            continue;
        }
        copyTo(std::size_t(inputs[i].begin));
        at = std::size_t(inputs[i].end);
        if (input.type == "checkbox" || input.type == "radio") {
            QAbstractButton* box = input.type == "radio" ? static_cast<QAbstractButton*>(new QRadioButton(viewport()))
                                                         : new QCheckBox(viewport());
            box->setAutoExclusive(false); // the page unticks the other radio buttons of its name
            connect(box, &QAbstractButton::clicked, this, [this, i, radio = input.type == "radio"](bool checked) {
                Edit([this, i, checked, radio] { return m_browser.ClickInput(i, radio || checked); });
            });
            control = box;
        } else if (IsButton(input.type)) {
            // A page without scripts: its buttons show, a click changes nothing.
            control = new QPushButton(Text(input.value), viewport());
        } else if (input.type != "hidden") {
            auto* field = new QLineEdit(viewport());
            if (input.type == "password")
                field->setEchoMode(QLineEdit::Password);
            if (input.maxLength >= 0)
                field->setMaxLength(input.maxLength);
            field->setReadOnly(input.readOnly);
            connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                Edit([this, i, text] { return m_browser.TypeIntoInput(i, CString(text.toUtf8().constData())); });
            });
            control = field;
        }
        m_controls.push_back(control);
        if (!control)
            continue;
        control->setObjectName(Text(input.id.IsEmpty() ? input.name : input.id));
        control->setEnabled(!input.disabled);
        control->hide();
        shown += std::string("<img src=\"") + kPlaceScheme + ":" + std::to_string(i) + "\" width=\"1\" height=\"1\" />";
    }
    copyTo(page.size());
    ShowInputStates();
    return QString::fromStdString(shown);
}

void BrowserView::ShowInputStates()
{
    const std::vector<platform::page_elements::InputTag> inputs = platform::page_elements::Inputs(
        m_browser.GetDocumentHtml());
    for (std::size_t i = 0; i < inputs.size() && i < m_controls.size(); ++i) {
        const Input& input = inputs[i].input;
        if (auto* box = qobject_cast<QAbstractButton*>(m_controls[i]); box && box->isCheckable()) {
            const QSignalBlocker quiet(box);
            box->setChecked(input.checked);
        } else if (auto* field = qobject_cast<QLineEdit*>(m_controls[i]); field && field->text() != Text(input.value)) {
            const QSignalBlocker quiet(field);
            field->setText(Text(input.value));
        }
    }
}

void BrowserView::FitPlaces()
{
    m_places.assign(m_controls.size(), -1);
    const std::vector<platform::page_elements::InputTag> inputs = platform::page_elements::Inputs(
        m_browser.GetDocumentHtml());
    std::vector<std::pair<int, QTextImageFormat>> places;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const int index = PlaceOf(piece.charFormat());
            if (index >= 0 && std::size_t(index) < m_controls.size() && m_controls[std::size_t(index)])
                places.emplace_back(piece.position(), piece.charFormat().toImageFormat());
        }
    for (auto& [position, format] : places) {
        const auto index = std::size_t(PlaceOf(format));
        QWidget* control = m_controls[index];
        control->setFont(format.font());
        QSize size = control->sizeHint();
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // As wide as the characters the input asks for, twenty when it asks for none.
            const int chars = index < inputs.size() && inputs[index].input.size > 0 ? inputs[index].input.size : 20;
            const int x = field->fontMetrics().horizontalAdvance(QLatin1Char('x'));
            size.setWidth(size.width() - 17 * x + chars * x);
        }
        control->resize(size);
        format.setWidth(size.width());
        format.setHeight(size.height());
        QTextCursor cursor(document());
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
        m_places[index] = position;
    }
}

void BrowserView::PlaceFormControls()
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (std::size_t i = 0; i < m_controls.size() && i < m_places.size(); ++i) {
        QWidget* control = m_controls[i];
        if (!control || m_places[i] < 0)
            continue;
        const QTextBlock block = document()->findBlock(m_places[i]);
        const int offset = m_places[i] - block.position();
        const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(offset) : QTextLine();
        if (!line.isValid() || !block.isVisible()) {
            control->hide();
            continue;
        }
        // The place sits on the line's base line.
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QPointF at(origin.x() + line.cursorToX(offset), origin.y() + line.y() + line.ascent() - control->height());
        control->move(int(at.x()) - horizontalScrollBar()->value(), int(at.y()) - verticalScrollBar()->value());
        control->show();
    }
}

void BrowserView::Edit(const std::function<bool()>& edit)
{
    m_editing = true;
    const bool edited = edit();
    m_editing = false;
    m_shown = Text(m_browser.GetLocationURL()) + Text(m_browser.GetDocumentHtml());
    if (edited)
        ShowInputStates(); // a radio button ticked unticks the others
}

QVariant BrowserView::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == kPlaceScheme) {
        QImage place(1, 1, QImage::Format_ARGB32);
        place.fill(Qt::transparent);
        return place;
    }
    return QTextBrowser::loadResource(type, name);
}

void BrowserView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    PlaceFormControls();
}

void BrowserView::scrollContentsBy(int dx, int dy)
{
    QTextBrowser::scrollContentsBy(dx, dy);
    PlaceFormControls();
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
