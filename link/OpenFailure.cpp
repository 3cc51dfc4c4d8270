#include "link/OpenFailure.h"

#include "link/OpenFailureCauses.h"

#include <QCoreApplication>

QString ExplainOpenFailure(const QString& portName, TOpenFailure failure, const QString& systemText)
{
    switch (failure) {
    case TOpenFailure::AccessDenied:
        return ExplainAccessDenied(portName);
    case TOpenFailure::Busy:
        return ExplainBusy(portName);
    case TOpenFailure::NotPresent:
        return QCoreApplication::translate(
                   "OpenFailure",
                   "%1 is no longer present: it was unplugged or renamed since the list was drawn. "
                   "Plug it in again, or choose another port.")
            .arg(portName);
    case TOpenFailure::None:
    case TOpenFailure::Other:
        break;
    }
    return systemText.isEmpty() ? QCoreApplication::translate("OpenFailure", "The system gave no reason.")
                                : systemText;
}
