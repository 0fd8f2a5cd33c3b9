#pragma once
// This machine's own IPv4 address: the first interface that is up and not loopback, else 127.0.0.1.
#include "platform/core/CString.h"

CString GetMyIP();
// True for an address of this machine: any of its interfaces' and any of the loopback network 127.0.0.0/8.
bool IsMyAddress(const CString& address);
