#include "accessibility/AccessibleFactory.h"

#include "accessibility/AccessibleComboBox.h"
#include "accessibility/AccessibleLineEdit.h"
#include "accessibility/AccessibleSpinBox.h"
#include "accessibility/Announcer.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Asked for each class of an object's class chain, most derived first, and before the toolkit's own
// factory at each step: the object's type decides at the first step, so that the toolkit's
// interfaces for QSpinBox or QLineEdit never come first.
QAccessibleInterface* createInterface(const QString& /*className*/, QObject* object)
{
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new TAccessibleLineEdit(edit);
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(object))
        return new TAccessibleSpinBox(spinBox);
    // An editable list has an edit of its own, which a screen reader reads; the toolkit's interface
    // serves it.
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->isEditable())
        return new TAccessibleComboBox(box);
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(createInterface);
}
