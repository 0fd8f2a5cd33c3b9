#pragma once
// The program's remote-view server: viewers see the current job's title.
#include "olmarek/remote/RemoteDialogServerWrapper.h"

class RemoteVXDialogServerWrapper : public RemoteDialogServerWrapper
{
public:
    using RemoteDialogServerWrapper::RemoteDialogServerWrapper;

    // The current job's title; "Untitled" without a job.
    CString GetTitle() override;
};
