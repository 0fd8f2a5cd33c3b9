#pragma once
// The web browser control: it shows one HTML page at a time, read from a file (a path or a "file:"
// URL), and keeps the pages visited before and after it. Its methods are called by dispatch id, as
// the wrapper classes of a dialog do. A navigation loads on the event loop, so Stop can still cancel
// it; a page that cannot be read, or is larger than kMaxPageBytes, is shown as an error page, and an
// empty address as a blank page. A finished load raises the document-complete event to its sink.
#include "platform/ui/CWnd.h"

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

class WebBrowserControl : public CWnd
{
    DECLARE_DYNAMIC(WebBrowserControl)
public:
    // Dispatch ids of the methods.
    enum : long { kGoBack = 100, kGoForward = 101, kNavigate = 104, kStop = 106, kExecWB = 502 };
    // The ExecWB command that prints the page.
    enum : long { kPrintCommand = 7 };
    // Dispatch ids of the events.
    enum : long { kDocumentComplete = 259 };
    static constexpr std::size_t kMaxPageBytes = 16u << 20;

    using Argument = std::variant<long, CString>;
    // Receives the dispatch id of each event the control raises.
    using EventSink = std::function<void(long dispid)>;

    WebBrowserControl() = default;

    // Calls the method of the dispatch id: Navigate (URL; further arguments are ignored), GoBack,
    // GoForward, Stop, ExecWB (command, option). False for an unknown id, a missing or mistyped
    // argument, a step back or forward with nowhere to go, and an ExecWB command other than print.
    bool Invoke(long dispid, const std::vector<Argument>& arguments = {});

    // The page shown, its HTML, and whether a navigation is still loading.
    const CString& GetLocationURL() const { return m_location; }
    const CString& GetDocumentHtml() const { return m_html; }
    bool IsBusy() const { return m_loading; }
    bool CanGoBack() const { return m_current > 0; }
    bool CanGoForward() const { return m_current + 1 < m_history.size(); }

    // The page's text without its markup, one paragraph a line.
    CString GetDocumentText() const;
    // Replaces the markup of the page shown, as the page's elements change; the address stays.
    void SetDocumentHtml(const CString& html);
    // The operator's typing into and clicks on the page's input element at that place in page order
    // (PageElements.h): its value or checked state changes in the page; false when there is none.
    bool TypeIntoInput(std::size_t index, const CString& value);
    bool ClickInput(std::size_t index, bool checked);

    void SetEventSink(EventSink sink) { m_sink = std::move(sink); }

protected:
    void OnTimer(UINT_PTR id) override;

private:
    void StartNavigation(const CString& url);
    void Go(std::size_t position);
    void Load();
    void Print();

    std::vector<CString> m_history;
    std::size_t m_current = 0;
    CString m_location;
    CString m_html;
    bool m_loading = false;
    EventSink m_sink;
};
