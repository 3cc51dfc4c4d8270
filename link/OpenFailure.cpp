/*
 * Turns the cause of a failed open into text for the operator. Access and busy failures go to the
 * platform's own explanations, a missing device is worded here for the window or the command line,
 * and any other cause falls back to the port's error text.
 */
#include "link/OpenFailure.h"

#include "link/OpenFailureCauses.h"

#include <QCoreApplication>

QString RetryStep(TOpenWording wording)
{
    return wording == TOpenWording::Window
               ? QCoreApplication::translate("OpenFailure", "choose the port again")
               : QCoreApplication::translate("OpenFailure", "run the command again");
}

QString ExplainOpenFailure(const QString& portName, TOpenFailure failure, const QString& systemText,
                           TOpenWording wording)
{
    switch (failure) {
    case TOpenFailure::AccessDenied:
        return ExplainAccessDenied(portName);
    case TOpenFailure::Busy:
        return ExplainBusy(portName, wording);
    case TOpenFailure::NotPresent:
        return (wording == TOpenWording::Window
                    ? QCoreApplication::translate(
                          "OpenFailure",
                          "%1 is no longer present: it was unplugged or renamed since the list was drawn. "
                          "Plug it in again, or choose another port.")
                    : QCoreApplication::translate(
                          "OpenFailure",
                          "%1 is not present: it is unplugged or has another name. Plug it in, "
                          "or name another port (\"tolvane-cli ports\" lists them)."))
            .arg(portName);
    // None and Other leave the switch and take the fallback below.
    case TOpenFailure::None:
    case TOpenFailure::Other:
        break;
    }
    // An empty system text is replaced by a fixed sentence, so the caller never shows a blank
    // cause.
    return systemText.isEmpty() ? QCoreApplication::translate("OpenFailure", "The system gave no reason.")
                                : systemText;
}
