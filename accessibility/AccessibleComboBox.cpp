/*
 * Presents a non-editable combo box's current choice to assistive tools, both as its Value text
 * and as a read-only text interface, and reports its popup list view as the only child. Boundary
 * queries run TextSegments over the current choice, and the file-local answer copies each
 * segment's bounds into the caller's offsets. Every text setter does nothing, and cursor and
 * selection answers are fixed at zero. Each call reads currentText afresh, so nothing is cached
 * between calls.
 */
#include "accessibility/AccessibleComboBox.h"

#include "accessibility/AccessibleRelations.h"
#include "accessibility/TextSegments.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

// Copies the found segment's bounds into both out-pointers, which must not be null, and hands back
// its text.
QString answer(const TextSegments::TSegment& found, int* startOffset, int* endOffset)
{
    *startOffset = found.start;
    *endOffset = found.end;
    return found.text;
}

} // namespace

TAccessibleComboBox::TAccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
    // Registers currentIndexChanged(int) with the base class as a controlling signal; the string
    // must match the signal's signature exactly.
    addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
}

QComboBox* TAccessibleComboBox::comboBox() const
{
    // The constructor takes only a QComboBox, so this static cast of the wrapped object holds.
    return static_cast<QComboBox*>(object());
}

QString TAccessibleComboBox::choice() const
{
    return comboBox()->currentText();
}

QString TAccessibleComboBox::text(QAccessible::Text t) const
{
    // Only the Value role is replaced; name, description and the other roles come from the widget
    // defaults.
    if (t == QAccessible::Value)
        return choice();
    return QAccessibleWidget::text(t);
}

void* TAccessibleComboBox::interface_cast(QAccessible::InterfaceType t)
{
    // Answering the text interface lets clients read the choice by offsets; other kinds go to the
    // base class.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

TAccessibleRelations TAccessibleComboBox::relations(QAccessible::Relation match) const
{
    return WithoutLabelWhenNamed(widget(), QAccessibleWidget::relations(match));
}

int TAccessibleComboBox::childCount() const
{
    // With no view set the box reports no children, and child and indexOfChild apply the same
    // test.
    return comboBox()->view() ? 1 : 0;
}

QAccessibleInterface* TAccessibleComboBox::child(int index) const
{
    // Index 0 is the only valid index, and only while a view exists; anything else yields null.
    if (index != 0 || !comboBox()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(comboBox()->view());
}

int TAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    // A null child, or any object other than the view, gives -1.
    return child && child->object() == comboBox()->view() ? 0 : -1;
}

QStringList TAccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void TAccessibleComboBox::doAction(const QString& actionName)
{
    // Both the show-menu and the press action open the popup; other action names are ignored.
    if (actionName == showMenuAction() || actionName == pressAction())
        comboBox()->showPopup();
}

QStringList TAccessibleComboBox::keyBindingsForAction(const QString& /*actionName*/) const
{
    return {};
}

void TAccessibleComboBox::addSelection(int /*startOffset*/, int /*endOffset*/) {}

QString TAccessibleComboBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run over the whole choice, with no attributes.
    const int count = characterCount();
    // As in the line edit, -2 is taken as the cursor position, which here is always 0.
    if (offset == -2)
        offset = 0;
    // An offset equal to the count is allowed, so for "Auto" offset 4 still gets the run 0..4;
    // outside the range both bounds are -1.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

int TAccessibleComboBox::cursorPosition() const
{
    return 0;
}

QRect TAccessibleComboBox::characterRect(int /*offset*/) const
{
    return QRect();
}

int TAccessibleComboBox::selectionCount() const
{
    return 0;
}

int TAccessibleComboBox::offsetAtPoint(const QPoint& /*point*/) const
{
    return -1;
}

// Reports an empty selection at 0 whatever index is asked for.
void TAccessibleComboBox::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString TAccessibleComboBox::text(int startOffset, int endOffset) const
{
    const QString all = choice();
    // -1 as the end means the end of the choice: for "Auto", text(1, -1) gives "uto".
    if (endOffset == -1)
        endOffset = int(all.size());
    if (startOffset < 0 || endOffset < startOffset)
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

QString TAccessibleComboBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    // -2 becomes 0 here and in the two methods below, matching cursorPosition.
    return answer(TextSegments::Before(choice(), offset == -2 ? 0 : offset, boundaryType), startOffset,
                  endOffset);
}

QString TAccessibleComboBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return answer(TextSegments::After(choice(), offset == -2 ? 0 : offset, boundaryType), startOffset,
                  endOffset);
}

QString TAccessibleComboBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    return answer(TextSegments::At(choice(), offset == -2 ? 0 : offset, boundaryType), startOffset,
                  endOffset);
}

void TAccessibleComboBox::removeSelection(int /*selectionIndex*/) {}

void TAccessibleComboBox::setCursorPosition(int /*position*/) {}

void TAccessibleComboBox::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {}

int TAccessibleComboBox::characterCount() const
{
    // Counts the UTF-16 code units of the choice, the same units every offset uses.
    return int(choice().size());
}

void TAccessibleComboBox::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}
