#pragma once
// TMessageLabel: a label for the message of a dialog that breaks its lines between words where it
// can, and inside a word only where the word alone is wider than the label (a port name such as
// usb_FTDI_FT232R_USB_UART_A50285BI_if00), so that a fixed-size box never cuts it off. The text stays
// exactly as given: screen readers and braille displays read it without added characters.

#include <QLabel>

class QTextLayout;

class TMessageLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TMessageLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of this width; returns the height of the lines.
    qreal layOut(QTextLayout& layout, qreal width) const;
    int horizontalChrome() const;
    int verticalChrome() const;
};
