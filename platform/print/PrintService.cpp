#include "platform/print/PrintService.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace platform::print_service {

namespace
{
// Hundredths of a millimetre to thousandths of an inch.
LONG ToThousandths(int hundredthsOfMm)
{
    return LONG(std::lround(hundredthsOfMm * 1000.0 / 2540.0));
}

struct Dests {
    cups_dest_t* list = nullptr;
    int count = 0;
    explicit Dests(http_t* http = CUPS_HTTP_DEFAULT) { count = cupsGetDests2(http, &list); }
    ~Dests() { cupsFreeDests(count, list); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
};

// The name and instance of "name/instance".
std::pair<CString, CString> SplitName(const CString& queue)
{
    const int slash = queue.Find('/');
    if (slash < 0)
        return {queue, CString()};
    return {queue.Left(slash), queue.Mid(slash + 1)};
}

std::vector<Queue> ReadQueues()
{
    std::vector<Queue> queues;
    Dests dests;
    for (int i = 0; i < dests.count; ++i) {
        cups_dest_t& dest = dests.list[i];
        Queue queue;
        queue.name = dest.name;
        if (dest.instance)
            queue.name += CString("/") + dest.instance;
        queue.isDefault = dest.is_default != 0;
        if (const char* info = cupsGetOption("printer-info", dest.num_options, dest.options))
            queue.info = info;
        if (const char* location = cupsGetOption("printer-location", dest.num_options, dest.options))
            queue.location = location;
        queues.push_back(queue);
    }
    return queues;
}

CSize ReadDefaultPaper(const CString& queue)
{
    const auto [name, instance] = SplitName(queue);
    Dests dests;
    cups_dest_t* dest =
        cupsGetDest(name, instance.IsEmpty() ? nullptr : instance.GetString(), dests.count, dests.list);
    if (!dest)
        return {0, 0};
    CSize paper{0, 0};
    if (cups_dinfo_t* details = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        // The queue's own default: the media option the destination holds, else its media-default.
        const char* name = cupsGetOption(CUPS_MEDIA, dest->num_options, dest->options);
        if (!name)
            if (ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, details, CUPS_MEDIA))
                name = ippGetString(media, 0, nullptr);
        if (pwg_media_t* size = name ? pwgMediaForPWG(name) : nullptr; size && size->width > 0 && size->length > 0)
            paper = CSize(ToThousandths(size->width), ToThousandths(size->length));
        cupsFreeDestInfo(details);
    }
    return paper;
}

struct OpenFile {
    FILE* file;
    explicit OpenFile(const char* path) : file(std::fopen(path, "rb")) {}
    ~OpenFile()
    {
        if (file)
            std::fclose(file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

CString LastError(const char* what)
{
    CString text;
    text.Format("%s: %s", what, cupsLastErrorString());
    return text;
}

// The open question of its kind, else a new one put on a thread of its own. The thread holds its
// question alone: it may outlive every caller.
template <class T, class Read>
std::shared_ptr<Question<T>> Ask(std::shared_ptr<Question<T>>& open, Read read)
{
    if (open && !open->IsAnswered())
        return open;
    auto question = std::make_shared<Question<T>>();
    std::thread([question, read = std::move(read)] { question->Give(read()); }).detach();
    open = question;
    return question;
}

std::mutex g_questions;
} // namespace

std::shared_ptr<const Question<std::vector<Queue>>> AskQueues()
{
    static std::shared_ptr<Question<std::vector<Queue>>> open;
    std::lock_guard lock(g_questions);
    return Ask(open, [] { return ReadQueues(); });
}

std::optional<std::vector<Queue>> Queues(std::chrono::milliseconds bound)
{
    const auto question = AskQueues();
    if (!question->Wait(bound))
        return std::nullopt;
    return question->Answer();
}

CSize DefaultPaper(const CString& queue, std::chrono::milliseconds bound)
{
    static std::map<CString, std::shared_ptr<Question<CSize>>> open;
    std::shared_ptr<Question<CSize>> question;
    {
        std::lock_guard lock(g_questions);
        question = Ask(open[queue], [queue] { return ReadDefaultPaper(queue); });
    }
    return question->Wait(bound) ? question->Answer() : CSize(0, 0);
}

namespace
{
// A connection of one sending's own to the service: every wait on it ends once the stop is seen or
// the service has kept the current step waiting for kSendSilence.
class SendConnection
{
public:
    explicit SendConnection(const std::atomic<bool>& stop) : m_stop(stop)
    {
        Step();
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              int(std::chrono::milliseconds(kSendSilence).count()), nullptr);
        if (m_http)
            httpSetTimeout(m_http, 1.0, &SendConnection::KeepWaiting, this);
    }
    ~SendConnection()
    {
        if (m_http)
            httpClose(m_http);
    }
    SendConnection(const SendConnection&) = delete;
    SendConnection& operator=(const SendConnection&) = delete;

    http_t* Http() const { return m_http; }
    // A new step begins: the service has kSendSilence for it.
    void Step() { m_since = std::chrono::steady_clock::now(); }
    // The last step: the job cancelled at the service after a stop or a failure, which the stop
    // does not cut short and which the service has a short while for.
    void CancelStep()
    {
        m_cancelling = true;
        m_since = std::chrono::steady_clock::now() - kSendSilence + kCancelSilence;
    }
    // Why the service's waits were cut short, empty when they were not.
    CString Cut() const
    {
        if (m_stop && !m_cancelling)
            return "Printing was stopped.";
        if (std::chrono::steady_clock::now() - m_since >= kSendSilence)
            return "The print service does not answer.";
        return CString();
    }

private:
    static int KeepWaiting(http_t*, void* data)
    {
        const auto& connection = *static_cast<const SendConnection*>(data);
        return connection.Cut().IsEmpty() ? 1 : 0;
    }

    static constexpr std::chrono::seconds kCancelSilence{2};
    const std::atomic<bool>& m_stop;
    http_t* m_http = nullptr;
    std::chrono::steady_clock::time_point m_since;
    bool m_cancelling = false;
};
} // namespace

bool Send(const Job& job, const SendProgress& progress, const std::atomic<bool>& stop, CString& error)
{
    OpenFile input(job.path);
    if (!input.file) {
        error.Format("%s: cannot be read", job.path.GetString());
        return false;
    }
    std::fseek(input.file, 0, SEEK_END);
    const long long total = std::ftell(input.file);
    std::fseek(input.file, 0, SEEK_SET);

    SendConnection connection(stop);
    http_t* http = connection.Http();
    // The reason of a failed step: the stop or the silence that cut it short, else the service's.
    const auto failed = [&] {
        error = connection.Cut();
        if (error.IsEmpty())
            error = LastError(job.queue);
        return false;
    };
    if (!http)
        return failed();
    const auto [name, instance] = SplitName(job.queue);
    Dests dests(http);
    cups_dest_t* dest =
        cupsGetDest(name, instance.IsEmpty() ? nullptr : instance.GetString(), dests.count, dests.list);
    if (!dest) {
        error = connection.Cut();
        if (error.IsEmpty())
            error.Format("The print service offers no printer \"%s\".", job.queue.GetString());
        return false;
    }
    connection.Step();
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> details(cupsCopyDestInfo(http, dest), cupsFreeDestInfo);
    if (!details)
        return failed();
    int optionCount = 0;
    cups_option_t* options = nullptr;
    if (!job.media.IsEmpty())
        optionCount = cupsAddOption(CUPS_MEDIA, job.media, optionCount, &options);
    int jobId = 0;
    connection.Step();
    const ipp_status_t created =
        cupsCreateDestJob(http, dest, details.get(), &jobId, job.title, optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (created > IPP_STATUS_OK_CONFLICTING || jobId <= 0)
        return failed();
    // A job the service has is cancelled there when it cannot be finished.
    const auto cancel = [&] {
        connection.CancelStep();
        cupsCancelDestJob(http, dest, jobId);
    };
    connection.Step();
    if (cupsStartDestDocument(http, dest, details.get(), jobId, job.title, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE) {
        failed();
        cancel();
        return false;
    }
    constexpr size_t kBlock = 64 * 1024;
    std::vector<char> block(kBlock);
    long long sent = 0;
    bool written = true;
    while (written && !stop) {
        const size_t read = std::fread(block.data(), 1, block.size(), input.file);
        if (read == 0)
            break;
        connection.Step();
        written = cupsWriteRequestData(http, block.data(), read) == HTTP_STATUS_CONTINUE;
        sent += (long long)read;
        if (progress)
            progress(sent, total);
    }
    const bool readFailed = std::ferror(input.file) != 0;
    // The document is finished in every case, so that the connection is left in order.
    connection.Step();
    const ipp_status_t finished = cupsFinishDestDocument(http, dest, details.get());
    if (stop || readFailed || !written || finished > IPP_STATUS_OK_CONFLICTING) {
        if (stop)
            error = "Printing was stopped.";
        else if (readFailed)
            error.Format("%s: cannot be read", job.path.GetString());
        else
            failed();
        cancel();
        return false;
    }
    return true;
}

} // namespace platform::print_service
