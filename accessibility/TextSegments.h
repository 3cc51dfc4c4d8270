#pragma once
// Text-unit queries of a screen reader (the character, word, sentence or line at, before or after an
// offset) answered for a single line of plain text. The text is cut into consecutive segments that
// cover it without gaps; every query returns one segment or an empty result, and never loops.
//
// Words follow the AT-SPI word-start convention that screen readers expect: a word runs from its
// first character up to the first character of the next word, so it carries the spaces after it.
// At the end of the text the character is empty and the other units are the last segment.

#include <QAccessible>
#include <QString>

namespace TextSegments {

struct TSegment
{
    QString text;
    int start = -1;
    int end = -1;
};

TSegment At(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TSegment Before(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TSegment After(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

} // namespace TextSegments
