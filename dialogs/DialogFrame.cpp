#include "dialogs/DialogFrame.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

namespace {
// The size a dialog has at the default font; it grows from there for larger text.
constexpr const char* DesignSizeProperty = "designClientSize";
// Pixel sizes are given for this font resolution.
constexpr double DesignDpi = 96.0;
} // namespace

void SetUpDialogFrame(QDialog& dialog, QSize clientSize)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setProperty(DesignSizeProperty, clientSize);
    dialog.setFixedSize(clientSize);
    dialog.setSizeGripEnabled(false);
    dialog.setModal(true);
}

void SetUpStockButton(QPushButton& button, QStyle::StandardPixmap glyph)
{
    button.setIcon(button.style()->standardIcon(glyph, nullptr, &button));
    button.setAutoDefault(false);
    button.setDefault(false);
}

int ScaledPixelSize(int pixels, const QWidget& widget)
{
    return qRound(pixels * widget.logicalDpiY() / DesignDpi);
}

int FieldWidthFor(const QLineEdit& field, const QString& text)
{
    // A line edit keeps two pixels either side of its text, and room for the cursor after it.
    constexpr int SideMargins = 2 * 2;
    const QStyle* style = field.style();
    const int cursor = style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &field) + 1;
    const QMargins margins = field.textMargins();
    const QFontMetrics metrics = field.fontMetrics();
    const QSize contents(metrics.horizontalAdvance(text) + SideMargins + cursor + margins.left() +
                             margins.right(),
                         metrics.height() + margins.top() + margins.bottom());
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return style->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width();
}

void FitToText(QDialog& dialog)
{
    const QSize design = dialog.property(DesignSizeProperty).toSize();
    QSize size = design;
    // A button is never narrower than its caption, however long the language makes it.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        button->setMinimumWidth(std::max(button->minimumWidth(), button->sizeHint().width()));
    if (QLayout* layout = dialog.layout()) {
        layout->activate();
        // Wider only as far as the font is larger: an unbreakable word in a message wraps or is
        // cut rather than stretching the box across the screen.
        const int widest = qRound(design.width() * dialog.logicalDpiX() / DesignDpi);
        size = size.expandedTo(layout->totalMinimumSize());
        size.setWidth(std::min(size.width(), std::max(widest, design.width())));
        if (layout->hasHeightForWidth())
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    }
    dialog.setFixedSize(size);
}

void CentreOnParentWindow(QDialog& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (!parent)
        return;
    const QRect owner = parent->window()->geometry();
    // Integer division truncates toward zero, as the placement has always been computed.
    const int left = owner.left() + owner.width() / 2 - dialog.width() / 2;
    const int top = owner.top() + owner.height() / 2 - dialog.height() / 2;
    dialog.setGeometry(QRect(QPoint(left, top), dialog.size()));
}

bool IsEnterKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

bool PressFocusedButton(QDialog& dialog, const QKeyEvent& event)
{
    if (!IsEnterKey(event))
        return false;
    auto* button = qobject_cast<QPushButton*>(dialog.focusWidget());
    if (!button || button->window() != &dialog || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}
