#include "app/CadReaderWatch.h"

#include "app/HeadlessPlanRun.h"
#include "cad/CadReaderWatch.h"
#include "platform/loop/EventLoop.h"

#include <string>

void cad_reader_watch::Install()
{
    SetCadReaderWatch([]() -> std::string {
        platform::EventLoop& loop = platform::EventLoop::Get();
        if (loop.IsLoopThread())
            loop.PumpWaiting();
        if (loop.IsQuitting())
            return "The program is ending; the read is ended";
        if (!headless_plan::TheStepLimit().CheckTime()) {
            std::string message = headless_plan::TheStepLimit().Message();
            message.pop_back(); // the reader's note ends it
            return message;
        }
        return "";
    });
}
