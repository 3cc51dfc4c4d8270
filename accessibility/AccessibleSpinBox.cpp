/*
 * Serves a spin box's value, text and editable text, with every text call forwarded to a
 * TAccessibleLineEdit made for the spin box's inner edit. That helper is built on the first text
 * call and owned here, so it lives as long as this interface. Value calls read and write the
 * value, minimum, maximum and singleStep properties by name. The Value text is the spin box's
 * displayed text, prefix and suffix included.
 */
#include "accessibility/AccessibleSpinBox.h"

#include "accessibility/AccessibleRelations.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

TAccessibleSpinBox::TAccessibleSpinBox(QAbstractSpinBox* spinBox)
    : QAccessibleWidget(spinBox, QAccessible::SpinBox)
{
    // Registers the integer valueChanged signal as controlling; the string must match the signal's
    // signature.
    addControllingSignal(QStringLiteral("valueChanged(int)"));
}

// Releases the edit's interface made by edit(), if one was made.
TAccessibleSpinBox::~TAccessibleSpinBox() = default;

QAbstractSpinBox* TAccessibleSpinBox::spinBox() const
{
    return static_cast<QAbstractSpinBox*>(object());
}

TAccessibleLineEdit& TAccessibleSpinBox::edit() const
{
    // Made on demand from a const method, hence the mutable member; later calls reuse it.
    if (!Edit) {
        // The spin box's own edit is protected; it is the spin box's only direct QLineEdit child.
        auto* lineEdit = spinBox()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        // This code does not register the helper with the toolkit, so it is reached only through
        // this object.
        Edit = std::make_unique<TAccessibleLineEdit>(lineEdit);
    }
    return *Edit;
}

QString TAccessibleSpinBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return spinBox()->text();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TAccessibleSpinBox::relations(QAccessible::Relation match) const
{
    return WithoutLabelWhenNamed(widget(), QAccessibleWidget::relations(match));
}

void* TAccessibleSpinBox::interface_cast(QAccessible::InterfaceType t)
{
    // Value, text and editable text are all answered by this object; the base class handles the
    // rest.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant TAccessibleSpinBox::currentValue() const
{
    // Read by property name; a class without a value property gives an invalid QVariant.
    return spinBox()->property("value");
}

void TAccessibleSpinBox::setCurrentValue(const QVariant& value)
{
    // Written through the property, so the spin box's own setter runs.
    spinBox()->setProperty("value", value);
}

QVariant TAccessibleSpinBox::maximumValue() const
{
    return spinBox()->property("maximum");
}

QVariant TAccessibleSpinBox::minimumValue() const
{
    return spinBox()->property("minimum");
}

QVariant TAccessibleSpinBox::minimumStepSize() const
{
    // The step size is singleStep, the change one step of the spin box makes.
    return spinBox()->property("singleStep");
}

void TAccessibleSpinBox::addSelection(int startOffset, int endOffset)
{
    // Every text call below goes to the inner edit's interface, so offsets count characters of the
    // edit's text, prefix and suffix included.
    edit().addSelection(startOffset, endOffset);
}

QString TAccessibleSpinBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    return edit().attributes(offset, startOffset, endOffset);
}

int TAccessibleSpinBox::cursorPosition() const
{
    return edit().cursorPosition();
}

QRect TAccessibleSpinBox::characterRect(int offset) const
{
    return edit().characterRect(offset);
}

int TAccessibleSpinBox::selectionCount() const
{
    return edit().selectionCount();
}

int TAccessibleSpinBox::offsetAtPoint(const QPoint& point) const
{
    return edit().offsetAtPoint(point);
}

void TAccessibleSpinBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    edit().selection(selectionIndex, startOffset, endOffset);
}

QString TAccessibleSpinBox::text(int startOffset, int endOffset) const
{
    return edit().text(startOffset, endOffset);
}

QString TAccessibleSpinBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return edit().textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString TAccessibleSpinBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return edit().textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString TAccessibleSpinBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return edit().textAtOffset(offset, boundaryType, startOffset, endOffset);
}

void TAccessibleSpinBox::removeSelection(int selectionIndex)
{
    edit().removeSelection(selectionIndex);
}

void TAccessibleSpinBox::setCursorPosition(int position)
{
    edit().setCursorPosition(position);
}

void TAccessibleSpinBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    edit().setSelection(selectionIndex, startOffset, endOffset);
}

int TAccessibleSpinBox::characterCount() const
{
    return edit().characterCount();
}

void TAccessibleSpinBox::scrollToSubstring(int startIndex, int endIndex)
{
    edit().scrollToSubstring(startIndex, endIndex);
}

void TAccessibleSpinBox::deleteText(int startOffset, int endOffset)
{
    // Changes pass the inner edit's read-only and validator checks before they reach the spin box.
    edit().deleteText(startOffset, endOffset);
}

void TAccessibleSpinBox::insertText(int offset, const QString& text)
{
    edit().insertText(offset, text);
}

void TAccessibleSpinBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit().replaceText(startOffset, endOffset, text);
}
