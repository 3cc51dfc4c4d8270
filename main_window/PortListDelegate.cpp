/*
 * Draws port list entries with their text shortened to the width the style leaves. paint copies
 * the style option, lets ElidedPortText shorten only that copy's text, and has the style draw it,
 * so the model's full text stays as it is. The model supplies the port's name and a short form
 * through the two roles. sizeHint caps the width at the viewport, so long entries are shortened
 * rather than scrolled sideways.
 */
#include "main_window/PortListDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Width the style gives an entry's text: its text rectangle less the margins it draws inside.
int textWidth(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The focus-frame margin plus one pixel is taken off both sides of the text rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    // One pixel spare, so the style never shortens the text a second time.
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width() - 2 * margin - 1;
}

} // namespace

// Four cases. Text that fits comes back unchanged. Text that does not start with the name uses
// shortText, or the text itself if shortText is empty, shortened in the middle. A name too wide by
// itself is shortened in the middle. Otherwise the name stays whole and the rest is cut at its end
// to the width left; for example, 100 px less a 60 px name leaves 40 px.
QString ElidedPortText(const QString& name, const QString& text, const QString& shortText,
                       const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    if (!text.startsWith(name)) {
        const QString shorter = shortText.isEmpty() ? text : shortText;
        return metrics.elidedText(shorter, Qt::ElideMiddle, width);
    }
    if (metrics.horizontalAdvance(name) >= width)
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    const QString rest = text.mid(name.size());
    return name + metrics.elidedText(rest, Qt::ElideRight, width - metrics.horizontalAdvance(name));
}

void TPortListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // Working on a copy leaves the caller's option and the model data unchanged.
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    shown.text =
        ElidedPortText(index.data(PortNameRole).toString(), shown.text,
                       index.data(PortShortTextRole).toString(), shown.fontMetrics, textWidth(shown));
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

QSize TPortListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        size.setWidth(std::min(size.width(), view->viewport()->width()));
    return size;
}
