#pragma once
// Draws an entry of the port list: the port's name whole and what it is after it, shortened at its
// end to the list's width; a name too long for the list (a network port, a /dev/serial/by-id path)
// shortened in its middle. The entry's own text stays whole for the tooltip and screen readers.

#include <QStyledItemDelegate>

class QFontMetrics;

// The port's name as it opens, kept beside the entry's text.
constexpr int PortNameRole = Qt::UserRole;
// A shorter text for an entry whose text does not start with the name ("Demo (/dev/pts/3)").
constexpr int PortShortTextRole = Qt::UserRole + 1;

// text is name followed by what the port is, or words naming the port with shortText their short
// form; the result fits width.
QString ElidedPortText(const QString& name, const QString& text, const QString& shortText,
                       const QFontMetrics& metrics, int width);

class TPortListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Never wider than the list: the text is shortened instead of scrolled.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
