#include "platform/print/PrintService.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <cmath>
#include <cstdio>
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
    Dests() { count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list); }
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
} // namespace

std::vector<Queue> Queues()
{
    std::vector<Queue> queues;
    std::thread([&queues] { queues = ReadQueues(); }).join();
    return queues;
}

CSize DefaultPaper(const CString& queue)
{
    CSize paper{0, 0};
    std::thread([&] { paper = ReadDefaultPaper(queue); }).join();
    return paper;
}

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

    const auto [name, instance] = SplitName(job.queue);
    Dests dests;
    cups_dest_t* dest =
        cupsGetDest(name, instance.IsEmpty() ? nullptr : instance.GetString(), dests.count, dests.list);
    if (!dest) {
        error.Format("The print service offers no printer \"%s\".", job.queue.GetString());
        return false;
    }
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> details(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest),
                                                                    cupsFreeDestInfo);
    if (!details) {
        error = LastError(job.queue);
        return false;
    }
    int optionCount = 0;
    cups_option_t* options = nullptr;
    if (!job.media.IsEmpty())
        optionCount = cupsAddOption(CUPS_MEDIA, job.media, optionCount, &options);
    int jobId = 0;
    const ipp_status_t created =
        cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, details.get(), &jobId, job.title, optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (created > IPP_STATUS_OK_CONFLICTING || jobId <= 0) {
        error = LastError(job.queue);
        return false;
    }
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, details.get(), jobId, job.title, CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE) {
        error = LastError(job.queue);
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, jobId);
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
        written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, block.data(), read) == HTTP_STATUS_CONTINUE;
        sent += (long long)read;
        if (progress)
            progress(sent, total);
    }
    const bool readFailed = std::ferror(input.file) != 0;
    // The document is finished in every case, so that the connection is left in order.
    const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, details.get());
    if (stop || readFailed || !written || finished > IPP_STATUS_OK_CONFLICTING) {
        if (stop)
            error = "Printing was stopped.";
        else if (readFailed)
            error.Format("%s: cannot be read", job.path.GetString());
        else
            error = LastError(job.queue);
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, jobId);
        return false;
    }
    return true;
}

} // namespace platform::print_service
