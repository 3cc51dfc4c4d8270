#include "accessibility/TextSegments.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextSegments {

namespace {

// Offsets where segments begin, ascending, starting with 0, followed by the text's length.
QList<int> segmentBounds(const QString& text, QAccessible::TextBoundaryType boundary)
{
    QList<int> bounds{0};
    const int length = int(text.size());
    QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
    bool wordStartsOnly = false;
    switch (boundary) {
    case QAccessible::CharBoundary:
        finderType = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        wordStartsOnly = true;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        // One line of text: the whole of it.
        if (length > 0)
            bounds.append(length);
        return bounds;
    }
    QTextBoundaryFinder finder(finderType, text);
    // toNextBoundary() answers -1 past the last boundary: the loop ends on that, not on the length.
    for (int position = int(finder.toNextBoundary()); position > 0 && position < length;
         position = int(finder.toNextBoundary())) {
        if (!wordStartsOnly || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            bounds.append(position);
    }
    if (length > 0)
        bounds.append(length);
    return bounds;
}

TSegment segment(const QString& text, const QList<int>& bounds, qsizetype index)
{
    const int start = bounds.at(index);
    const int end = bounds.at(index + 1);
    return {text.mid(start, end - start), start, end};
}

// Index of the segment that holds `offset`, for an offset inside the text.
qsizetype segmentIndex(const QList<int>& bounds, int offset)
{
    return std::upper_bound(bounds.cbegin(), bounds.cend(), offset) - bounds.cbegin() - 1;
}

bool isValidOffset(const QString& text, int offset)
{
    return offset >= 0 && offset <= text.size();
}

// The segment a query at `offset` is relative to. At the end of the text the character position is
// one past the last segment; every larger unit there is the last segment.
qsizetype anchorIndex(const QString& text, const QList<int>& bounds, int offset,
                      QAccessible::TextBoundaryType boundary)
{
    const qsizetype count = bounds.size() - 1;
    if (offset < text.size())
        return segmentIndex(bounds, offset);
    return boundary == QAccessible::CharBoundary ? count : count - 1;
}

} // namespace

TSegment At(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (!isValidOffset(text, offset))
        return {};
    const QList<int> bounds = segmentBounds(text, boundary);
    const qsizetype index = anchorIndex(text, bounds, offset, boundary);
    if (index < 0 || index >= bounds.size() - 1)
        return {QString(), offset, offset};
    return segment(text, bounds, index);
}

TSegment Before(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (!isValidOffset(text, offset))
        return {};
    const QList<int> bounds = segmentBounds(text, boundary);
    const qsizetype index = anchorIndex(text, bounds, offset, boundary);
    if (index <= 0)
        return {QString(), 0, 0};
    return segment(text, bounds, index - 1);
}

TSegment After(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (!isValidOffset(text, offset))
        return {};
    const QList<int> bounds = segmentBounds(text, boundary);
    const qsizetype index = anchorIndex(text, bounds, offset, boundary);
    const int length = int(text.size());
    if (index < 0 || index + 1 >= bounds.size() - 1)
        return {QString(), length, length};
    return segment(text, bounds, index + 1);
}

} // namespace TextSegments
