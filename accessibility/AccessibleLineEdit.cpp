/*
 * Answers accessibility queries for a QLineEdit with its own text, geometry and editing logic.
 * Reading goes through readableText, so an edit that does not echo normally reports no text, no
 * characters and no segments, while its Value shows stars in password modes. Boundary queries pass
 * that text to TextSegments through the file-local answer, with -2 standing for the cursor.
 * Character rectangles and hit tests share textX, which works out each offset's drawn position
 * from the style and font on every call. Every text change, from setText on Value or the
 * editable-text calls, ends in setTextIfValid, which applies the read-only flag and the validator.
 */
#include "accessibility/AccessibleLineEdit.h"

#include "accessibility/AccessibleRelations.h"

#include "accessibility/TextSegments.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <functional>

namespace {

using TQuery = std::function<TextSegments::TSegment(const QString&, int, QAccessible::TextBoundaryType)>;

// The query is TextSegments' Before, After or At, passed in so the three boundary methods share
// the copy into the out-offsets.
QString answer(const TQuery& query, const QString& text, int offset, QAccessible::TextBoundaryType type,
               int* startOffset, int* endOffset)
{
    const TextSegments::TSegment found = query(text, offset, type);
    *startOffset = found.start;
    *endOffset = found.end;
    return found.text;
}

} // namespace

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
    // Both signals are registered as controlling signals; the strings must be the exact signal
    // signatures.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TAccessibleLineEdit::lineEdit() const
{
    return static_cast<QLineEdit*>(object());
}

QString TAccessibleLineEdit::readableText() const
{
    // Any echo mode other than Normal hides the text, so offsets and counts are all taken over an
    // empty string.
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

QString TAccessibleLineEdit::text(QAccessible::Text t) const
{
    QString result;
    if (t == QAccessible::Value) {
        const QLineEdit* edit = lineEdit();
        // In Password mode "abc" gives "***", one star per UTF-16 unit; NoEcho leaves the result
        // empty, so the base value is used.
        if (edit->echoMode() == QLineEdit::Normal)
            result = edit->text();
        else if (edit->echoMode() != QLineEdit::NoEcho)
            result = QString(edit->text().size(), QLatin1Char('*'));
    }
    // An empty value also falls back to the base class, so an empty edit reports whatever the
    // widget defaults give.
    if (result.isEmpty())
        result = QAccessibleWidget::text(t);
    // With no description set the placeholder is offered, so a hint such as "Search" is still read
    // for an empty field.
    if (result.isEmpty() && t == QAccessible::Description)
        result = lineEdit()->placeholderText();
    return result;
}

void TAccessibleLineEdit::setText(QAccessible::Text t, const QString& text)
{
    // Only the Value role edits the field; other roles go to the base class.
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Setting the value passes the same read-only and validator checks as the editable-text calls.
    setTextIfValid(text);
}

QAccessible::State TAccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QLineEdit* edit = lineEdit();
    // Exactly one of readOnly and editable is set, following the edit's own read-only flag.
    if (edit->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // Any non-Normal echo mode, NoEcho included, marks the field as a password edit.
    if (edit->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TAccessibleLineEdit::relations(QAccessible::Relation match) const
{
    return WithoutLabelWhenNamed(widget(), QAccessibleWidget::relations(match));
}

void* TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TAccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    // Only one selection exists, so adding one replaces it as selection 0.
    setSelection(0, startOffset, endOffset);
}

QString TAccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A line edit has one font and colour throughout: one run over the whole text, with no attributes.
    const int count = characterCount();
    // -2 is the cursor position. An offset equal to the count is allowed, so for "abc" offset 3
    // still gets the run 0..3.
    if (offset == -2)
        offset = cursorPosition();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

int TAccessibleLineEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

int TAccessibleLineEdit::textX(int offset) const
{
    // Where the toolkit draws the text: the style's contents rectangle less the text margins, with
    // the edit's horizontal alignment. The edit scrolls only when its text is wider than the field.
    const QLineEdit* edit = lineEdit();
    // A frameless edit passes a line width of 0 to the style.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    // Measures displayText, the string as drawn (stars in password modes), rather than text().
    const QString shown = edit->displayText();
    const QFontMetrics metrics = edit->fontMetrics();
    const int width = metrics.horizontalAdvance(shown);
    int left = contents.left();
    const Qt::Alignment horizontal = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    // Alignment shifts only text that fits; wider text starts at the left edge. Example: contents
    // 200 wide at x 4, text 80 wide and centred gives left = 4 + (200 - 80) / 2 = 64.
    if (width < contents.width()) {
        if (horizontal & Qt::AlignHCenter)
            left += (contents.width() - width) / 2;
        else if (horizontal & Qt::AlignRight)
            left = contents.right() + 1 - width;
    }
    // Adds the advance of the first offset characters, so offset 0 is the text's start and offset
    // equal to the length is just past its end.
    return left + metrics.horizontalAdvance(shown.left(offset));
}

QRect TAccessibleLineEdit::characterRect(int offset) const
{
    const QLineEdit* edit = lineEdit();
    // An offset equal to the count is valid and gives a one-pixel caret box after the last
    // character.
    if (offset < 0 || offset > characterCount())
        return QRect();
    const int left = textX(offset);
    // Width is the step to the next offset's x, at least 1 pixel.
    const int right = offset < characterCount() ? textX(offset + 1) : left + 1;
    const QFontMetrics metrics = edit->fontMetrics();
    // The box is one font height tall, centred vertically in the widget.
    const int top = (edit->height() - metrics.height()) / 2;
    const QRect local(left, top, std::max(1, right - left), metrics.height());
    // Only the top-left is mapped to screen coordinates; the size carries over unchanged.
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = lineEdit()->mapFromGlobal(point);
    if (!lineEdit()->rect().contains(local))
        return -1;
    const int count = characterCount();
    // Each character is hit up to its midpoint: for characters at x 10 and 18, a point at x 13
    // gives that offset and x 14 the next. Past the last midpoint the count is returned.
    for (int offset = 0; offset < count; ++offset) {
        if (local.x() < (textX(offset) + textX(offset + 1)) / 2)
            return offset;
    }
    return count;
}

int TAccessibleLineEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void TAccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Both bounds stay 0 for any index but 0, or when nothing is selected.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

QString TAccessibleLineEdit::text(int startOffset, int endOffset) const
{
    const QString all = readableText();
    // -1 means to the end; a start past the end gives an empty string, since mid returns nothing
    // there.
    if (endOffset == -1)
        endOffset = int(all.size());
    if (startOffset < 0 || endOffset < startOffset)
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

QString TAccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    // -2 stands for the cursor position, here and in the two boundary methods below.
    if (offset == -2)
        offset = cursorPosition();
    return answer(TextSegments::Before, readableText(), offset, boundaryType, startOffset, endOffset);
}

QString TAccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return answer(TextSegments::After, readableText(), offset, boundaryType, startOffset, endOffset);
}

QString TAccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return answer(TextSegments::At, readableText(), offset, boundaryType, startOffset, endOffset);
}

void TAccessibleLineEdit::removeSelection(int selectionIndex)
{
    // Only selection 0 exists; other indices are ignored.
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void TAccessibleLineEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

void TAccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // QLineEdit takes a start and a length, so the end becomes a length: 2..5 gives length 3.
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int TAccessibleLineEdit::characterCount() const
{
    return int(readableText().size());
}

void TAccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // The cursor goes to the end first and then to the start, so the edit scrolls for both and
    // leaves the cursor at startIndex.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

void TAccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    const QString current = lineEdit()->text();
    // Offsets are checked against the real text, not readableText, so a password edit can still be
    // changed; bad ranges are dropped.
    if (startOffset < 0 || endOffset < startOffset || endOffset > current.size())
        return;
    // remove needs a mutable string, so a copy of the const current text is changed and then
    // validated.
    setTextIfValid(QString(current).remove(startOffset, endOffset - startOffset));
}

void TAccessibleLineEdit::insertText(int offset, const QString& text)
{
    const QString current = lineEdit()->text();
    if (offset < 0 || offset > current.size())
        return;
    setTextIfValid(QString(current).insert(offset, text));
}

void TAccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    const QString current = lineEdit()->text();
    if (startOffset < 0 || endOffset < startOffset || endOffset > current.size())
        return;
    // For "abcd", replaceText(1, 3, "X") gives "aXd".
    setTextIfValid(QString(current).replace(startOffset, endOffset - startOffset, text));
}

void TAccessibleLineEdit::setTextIfValid(QString text)
{
    QLineEdit* edit = lineEdit();
    // A read-only edit refuses every change made through this interface.
    if (edit->isReadOnly())
        return;
    if (const QValidator* validator = edit->validator()) {
        // validate may adjust this copy of the text, and the adjusted text is what gets set;
        // anything short of Acceptable, Intermediate included, is dropped.
        int position = 0;
        if (validator->validate(text, position) != QValidator::Acceptable)
            return;
    }
    edit->setText(text);
}
