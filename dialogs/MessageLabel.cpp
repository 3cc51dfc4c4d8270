/*
 * A plain-text label that lays out and paints its text itself with QTextLayout, breaking lines at
 * word boundaries or, for a word too long for the line, anywhere. The size hints, heightForWidth
 * and painting all run the same layOut pass, so the height a box reserves is the height the text
 * is drawn in.
 */
#include "dialogs/MessageLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// Widths of the hints, in average characters: a usual line, and the narrowest the label gets.
constexpr int HintChars = 60;
constexpr int MinimumChars = 10;
} // namespace

TMessageLabel::TMessageLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

qreal TMessageLabel::layOut(QTextLayout& layout, qreal width) const
{
    QString text = this->text();
    // QTextLayout lays out a single paragraph and does not break at a newline; the Unicode line
    // separator makes each newline a break.
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    layout.setText(text);
    layout.setFont(font());
    // Only the horizontal alignment goes to the layout; paintEvent places the block vertically.
    QTextOption option(Qt::Alignment(alignment() & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int TMessageLabel::horizontalChrome() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * margin();
}

int TMessageLabel::verticalChrome() const
{
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom() + 2 * margin();
}

int TMessageLabel::heightForWidth(int width) const
{
    QTextLayout layout;
    // At least one pixel wide, so a width smaller than the margins still lays out.
    const qreal lines = layOut(layout, std::max(1, width - horizontalChrome()));
    return int(std::ceil(lines)) + verticalChrome();
}

QSize TMessageLabel::sizeHint() const
{
    QTextLayout layout;
    layOut(layout, QWIDGETSIZE_MAX);
    // The widest unwrapped line, capped at 60 average characters: with 7-pixel characters at most
    // 420 pixels plus margins.
    const int natural = int(std::ceil(layout.maximumWidth()));
    const int width = std::min(natural, fontMetrics().averageCharWidth() * HintChars) + horizontalChrome();
    return QSize(width, heightForWidth(width));
}

QSize TMessageLabel::minimumSizeHint() const
{
    // As a word-wrapping label: the height of one line, so that a fixed-size box gets its height
    // from the width it has.
    QTextLayout layout;
    const qreal oneLine = layOut(layout, QWIDGETSIZE_MAX);
    const int natural = int(std::ceil(layout.maximumWidth()));
    const int width = std::min(natural, fontMetrics().averageCharWidth() * MinimumChars);
    return QSize(width + horizontalChrome(), int(std::ceil(oneLine)) + verticalChrome());
}

void TMessageLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QRect room = contentsRect();
    room.adjust(margin(), margin(), -margin(), -margin());
    QTextLayout layout;
    const qreal height = layOut(layout, room.width());
    qreal top = room.top();
    // Vertical alignment moves the whole block: 40 pixels of text centred in a room from 0 to 100
    // start at 30.
    if (alignment() & Qt::AlignBottom)
        top = room.bottom() + 1 - height;
    else if (alignment() & Qt::AlignVCenter)
        top = room.top() + (room.height() - height) / 2;
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
}
