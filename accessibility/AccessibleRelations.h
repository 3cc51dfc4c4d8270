#pragma once
// A control given a name of its own ("Upper limit for 160M in KHz") is read by that name. A screen
// reader prefers a labelling label to the name, so the label beside it ("160:") is left out of the
// control's relations; the label keeps its access key.

#include <QAccessible>
#include <QList>
#include <QPair>

class QWidget;

using TAccessibleRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

TAccessibleRelations WithoutLabelWhenNamed(const QWidget* widget, TAccessibleRelations relations);
