#pragma once
// What the four modal dialogs share: a fixed frame without title-bar buttons, placement over the
// centre of the main window, stock buttons that are never default buttons, and Enter pressing the
// focused button.

#include <QSize>
#include <QStyle>

class QDialog;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// Text size of the error, notice and confirmation windows at the default font resolution.
constexpr int MessagePixelSize = 13;

// Fixed client size, fixed border, title only (no close, help or system-menu button), modal.
void SetUpDialogFrame(QDialog& dialog, QSize clientSize);

// The toolkit's glyph for the button's kind; neither default nor auto-default, so Enter never
// reaches a button other than the focused one.
void SetUpStockButton(QPushButton& button, QStyle::StandardPixmap glyph);

// A pixel size given for 96 dpi, at the widget's font resolution: text set in pixels grows with
// the desktop's font setting as other text does.
int ScaledPixelSize(int pixels, const QWidget& widget);

// The width a line edit needs to show the text whole, frame and margins included; narrower, it
// scrolls and shows the end of the text only ("4000" for 54000).
int FieldWidthFor(const QLineEdit& field, const QString& text);

// Keeps the dialog's fixed size at its design size, grown just enough for its layout's contents
// (a larger font, a longer message).
void FitToText(QDialog& dialog);

// Places the dialog's client area over the centre of its parent window's client area.
void CentreOnParentWindow(QDialog& dialog);

// Enter or Return on a focused push button of the dialog clicks that button. True when it did.
bool PressFocusedButton(QDialog& dialog, const QKeyEvent& event);

// Enter or Return, from the main keys or the keypad, without other modifiers.
bool IsEnterKey(const QKeyEvent& event);
