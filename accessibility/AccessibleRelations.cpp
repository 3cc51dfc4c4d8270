/*
 * Removes every relation carrying the Label flag when the widget has a non-empty accessible name.
 */
#include "accessibility/AccessibleRelations.h"

#include <QWidget>

TAccessibleRelations WithoutLabelWhenNamed(const QWidget* widget, TAccessibleRelations relations)
{
    if (widget->accessibleName().isEmpty())
        return relations;
    relations.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    return relations;
}
