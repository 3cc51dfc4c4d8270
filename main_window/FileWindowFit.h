#pragma once
// Qt's own file windows (Save, Open) come at their own size, which at 200 % is taller than a
// 1280 x 800 screen: the file-type row and Cancel were off the bottom. Each one is fitted into its
// screen's available area, and centred there when it would not fit, as it is shown.

#include <QObject>

class TFileWindowFit : public QObject
{
public:
    // Watches every window the application shows; ends with its parent.
    explicit TFileWindowFit(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
