#pragma once
// Whether a port listed after the tool's port went away is that same device, so that the link may
// reopen it by itself. A name alone proves little: the system gives a pulled adapter's name to the
// next adapter plugged in, and a pseudo-terminal's number to the next terminal any program opens.
//
// The lost port and the candidate are the same device when:
// - the lost adapter had a serial number: the candidate has that serial number (and the same vendor
//   and product), under any name;
// - else, where the system told its USB path: the candidate is the same vendor and product, without
//   a serial number, plugged at the same place, under any name;
// - else (a built-in port, a pseudo-terminal under a name of its own, a network port): the same
//   name, still without any of these. A name under /dev/pts is only the system's number for
//   whichever terminal is opened next, and never the same device again.

#include "link/PortLister.h"

struct TReturnCheck
{
    bool same = false;
    // Set when the lost port's name is listed again but belongs to another device: why it is not
    // taken, for the log.
    QString refusal;
};

TReturnCheck CheckReturningPort(const TPortInfo& lost, const TPortInfo& candidate);
