// Opens one port the way the tool does and prints why it failed, so a test can run it as another
// user (root may open any device):
//
//   tolvane-open-probe PORT
//
// Prints "opened", or the failure's kind on the first line and its explanation below. Exit code 0
// when the port opened, 1 when not, 2 on a bad command line.

#include "link/DeviceLink.h"
#include "link/PlatformPorts.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class NoPorts : public TPortLister
{
public:
    QList<TPortInfo> ports() override { return {}; }
};

const char* kindName(TOpenFailure failure)
{
    switch (failure) {
    case TOpenFailure::None:
        return "None";
    case TOpenFailure::AccessDenied:
        return "AccessDenied";
    case TOpenFailure::Busy:
        return "Busy";
    case TOpenFailure::NotPresent:
        return "NotPresent";
    case TOpenFailure::Other:
        break;
    }
    return "Other";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tolvane-open-probe PORT\n");
        return 2;
    }
    TComm comm(CreateLocalSerialPort(), std::make_unique<NoPorts>());
    if (comm.OpenPort(args.at(1))) {
        std::printf("opened\n");
        return 0;
    }
    std::printf("%s\n%s\n", kindName(comm.serialPort().openFailure()), qPrintable(comm.openFailureText()));
    return 1;
}
